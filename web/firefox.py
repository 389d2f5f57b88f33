# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Firefox ESR driven through WebDriver BiDi, with the calls the
page test makes of browser.Browser (Chromium): navigate, evaluate, wait_for,
click, key, pump, console."""

import json
import os
import re
import subprocess
import tempfile
import threading

import websocket  # Debian: python3-websocket

import browser

FIREFOX = os.environ.get('FIREFOX', '/usr/bin/firefox-esr')

# WebDriver's codes for the keys the page test presses.
KEYS = {'Tab': '\ue004', 'Escape': '\ue00c', 'Enter': '\ue007', 'F6': '\ue036', ' ': ' '}
MODIFIERS = [(1, '\ue00a'), (2, '\ue009'), (4, '\ue03d'), (8, '\ue008')]  # Alt, Ctrl, Meta, Shift


def plain(value):
    """A BiDi remote value as Python."""
    kind, inner = value.get('type'), value.get('value')
    if kind in ('array', 'set'):
        return [plain(v) for v in inner]
    if kind == 'object':
        return {k if isinstance(k, str) else plain(k): plain(v) for k, v in inner}
    if kind in ('undefined', 'null'):
        return None
    if kind == 'number' and isinstance(inner, str):
        return float(inner) if inner not in ('NaN', '-0') else 0
    return inner


class Firefox(browser.Browser):
    """One headless Firefox with one tab, closed on exit from `with`; the
    calling, waiting and closing are browser.Browser's."""

    def __init__(self, width=1280, height=1024):
        self.profile = tempfile.mkdtemp(prefix='quendrix-firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as f:
            f.write('user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
                    'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                    'user_pref("app.update.disabledForTesting", true);\n')
        self.process = subprocess.Popen(
            [FIREFOX, '--headless', '--no-remote', '--profile', self.profile, '--remote-debugging-port=0',
             f'--width={width}', f'--height={height}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=dict(os.environ, MOZ_HEADLESS='1'))
        address = None
        for line in self.process.stderr:
            found = re.search(r'WebDriver BiDi listening on (ws://\S+)', line)
            if found:
                address = found.group(1)
                break
        if not address:
            raise RuntimeError('Firefox did not start: ' + FIREFOX)
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        # Firefox refuses a connection that names a web page as its origin.
        self.socket = websocket.create_connection(address + '/session', timeout=600, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.call('session.new', capabilities={})
        self.context = self.call('browsingContext.getTree')['contexts'][0]['context']
        self.call('browsingContext.setViewport', context=self.context, viewport={'width': width, 'height': height})
        self.call('session.subscribe', events=['log.entryAdded'])

    def _receive(self, timeout):
        self.socket.settimeout(timeout)
        message = json.loads(self.socket.recv())
        if message.get('method') == 'log.entryAdded':
            entry = message['params']
            prefix = 'exception: ' if entry.get('type') == 'javascript' else ''
            self.console.append(prefix + str(entry.get('text', '')))
        return message

    def evaluate(self, expression):
        result = self.call('script.evaluate', expression=expression, target={'context': self.context},
                           awaitPromise=True, resultOwnership='none')
        if result.get('type') == 'exception':
            raise RuntimeError(result['exceptionDetails'].get('text', expression))
        return plain(result['result'])

    def navigate(self, url):
        self.call('browsingContext.navigate', context=self.context, url=url, wait='none')

    def click(self, x, y):
        self.call('input.performActions', context=self.context, actions=[{
            'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
            'actions': [{'type': 'pointerMove', 'x': int(round(x)), 'y': int(round(y))},
                        {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]}])

    def key(self, key, code=None, key_code=None, modifiers=0, text=None):
        value = KEYS.get(key, key)
        held = [m for bit, m in MODIFIERS if modifiers & bit]
        actions = ([{'type': 'keyDown', 'value': m} for m in held] +
                   [{'type': 'keyDown', 'value': value}, {'type': 'keyUp', 'value': value}] +
                   [{'type': 'keyUp', 'value': m} for m in reversed(held)])
        self.call('input.performActions', context=self.context,
                  actions=[{'type': 'key', 'id': 'keyboard', 'actions': actions}])
