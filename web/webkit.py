# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKitGTK, the engine of Safari and of every browser on an iPad: its
MiniBrowser driven through WebKitWebDriver (W3C WebDriver over HTTP) on a
virtual display of its own, with the calls the page test makes of
browser.Browser (Chromium): navigate, evaluate, wait_for, click, key, pump,
console."""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

import browser
import firefox

DRIVER = os.environ.get('WEBKIT_DRIVER', shutil.which('WebKitWebDriver') or '/usr/bin/WebKitWebDriver')
MINIBROWSER = os.environ.get('MINIBROWSER', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser')

# Collects what goes wrong on the page, as a browser's console would show it.
# WebDriver has no console and no way in before a page's own scripts, so this
# is put into each new page as soon as it exists: long before the program
# starts, which is where the page's errors would come from.
WATCH = """if (!window.quendrixSeen) {
    window.quendrixSeen = [];
    addEventListener('error', (e) => quendrixSeen.push('exception: ' + e.message));
    addEventListener('unhandledrejection', (e) => quendrixSeen.push('exception: unhandled ' + e.reason));
}"""


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class WebKit(browser.Browser):
    """One MiniBrowser window on a display of its own, closed on exit from
    `with`; the waiting is browser.Browser's."""

    # A WebDriver session of WebKitGTK keeps no HTTP cache from one page to
    # the next: the next visit asks for every file anew, not even whether
    # it has changed.
    caches = False

    def __init__(self, width=1280, height=1024):
        display = self._start_display(width, height + 100)
        port = free_port()
        # What the driver and the browser say, for a failure's message.
        self.said = tempfile.TemporaryFile()
        self.process = subprocess.Popen([DRIVER, f'--port={port}'], env=dict(os.environ, DISPLAY=':' + display),
                                        stdout=self.said, stderr=subprocess.STDOUT)
        self.base = f'http://127.0.0.1:{port}'
        self.session = None
        self.early = [WATCH]
        try:
            for _ in range(100):
                try:
                    self._request('GET', '/status')
                    break
                except (OSError, RuntimeError):
                    time.sleep(0.1)
            # Back at once from a navigation, as the other browsers are: the
            # page test waits for what it wants to see.
            capabilities = {'pageLoadStrategy': 'none', 'timeouts': {'script': 600000},
                            'webkitgtk:browserOptions': {'binary': MINIBROWSER, 'args': ['--automation']}}
            self.session = self._request('POST', '/session', {'capabilities': {'alwaysMatch': capabilities}},
                                         timeout=60)['sessionId']
            self._request('POST', '/window/rect', {'x': 0, 'y': 0, 'width': width, 'height': height})
        except BaseException:
            self.close()
            raise

    def _start_display(self, width, height):
        """A virtual display of its own, its number; an X server that ends
        at once (seen once here, in a long run) is started again."""
        for _ in range(3):
            read, write = os.pipe()
            log = tempfile.TemporaryFile()
            self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', f'{width}x{height}x24',
                                          '-nolisten', 'tcp'], pass_fds=(write,), stderr=log)
            os.close(write)
            # Xvfb writes the number once it takes connections, and ends if
            # the pipe is closed before its newline.
            said_number = b''
            while not said_number.endswith(b'\n'):
                chunk = os.read(read, 16)
                if not chunk:
                    break
                said_number += chunk
            os.close(read)
            if said_number.endswith(b'\n') and self.xvfb.poll() is None:
                return said_number.decode().strip()
            log.seek(0)
            said = log.read().decode(errors='replace').strip().splitlines()
        raise RuntimeError('Xvfb did not start: ' + (said[-1] if said else 'no message'))

    def _request(self, method, path, body=None, timeout=600):
        prefix = f'/session/{self.session}' if self.session and path != '/session' else ''
        request = urllib.request.Request(self.base + prefix + path, method=method,
                                         data=json.dumps(body).encode() if body is not None else None,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.load(response)['value']
        except urllib.error.HTTPError as error:
            value = json.load(error).get('value', {})
            gone = ''
            if value.get('error') == 'invalid session id':  # the browser has ended: what it said last
                self.said.seek(0)
                gone = ' (WebKit: ' + ' | '.join(self.said.read().decode(errors='replace').splitlines()[-5:]) + ')'
            raise RuntimeError(f"{path}: {value.get('error')}: {value.get('message')}{gone}") from None

    def close(self):
        try:
            if self.session:
                self._request('DELETE', '')
        except (OSError, RuntimeError):
            pass
        finally:
            for process in (self.process, self.xvfb):
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
            self.said.close()

    def evaluate(self, expression):
        """The value of `expression`, or of a whole script (axe-core's), as
        Chromium's Runtime.evaluate gives it."""
        settle = '.then(done, (e) => done({quendrixError: String(e)}));'
        try:
            value = self._request('POST', '/execute/async', {
                'script': f'const done = arguments[0]; Promise.resolve(({expression})){settle}', 'args': []})
        except RuntimeError as error:
            if 'javascript error' not in str(error):
                raise
            # Not an expression: run as a script of the page's own, which a
            # page under a strict policy (no eval) does not allow.
            value = self._request('POST', '/execute/async', {
                'script': f'const done = arguments[1]; Promise.resolve((0, eval)(arguments[0])){settle}',
                'args': [expression]})
        if isinstance(value, dict) and 'quendrixError' in value:
            raise RuntimeError(value['quendrixError'])
        return value

    def pump(self, seconds):
        time.sleep(seconds)

    def navigate(self, url):
        self._request('POST', '/url', {'url': url})
        # The scripts that other browsers run before a page's own go in as
        # soon as the new page is there.
        end = time.monotonic() + 30
        while time.monotonic() < end:
            try:
                if self.evaluate(f'location.href === {json.dumps(url)} && document.readyState'):
                    break
            except RuntimeError:
                pass
            time.sleep(0.02)
        for source in self.early:
            try:
                self.evaluate(f'(() => {{ {source} }})()')
            except RuntimeError:
                pass

    def add_early_script(self, source):
        self.early.append(source)

    @property
    def console(self):
        try:
            return self.evaluate('window.quendrixSeen || []')
        except RuntimeError:
            return []

    def click(self, x, y):
        self._request('POST', '/actions', {'actions': [{
            'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
            'actions': [{'type': 'pointerMove', 'x': int(round(x)), 'y': int(round(y))},
                        {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]}]})

    def key(self, key, code=None, key_code=None, modifiers=0, text=None):
        value = firefox.KEYS.get(key, key)
        held = [m for bit, m in firefox.MODIFIERS if modifiers & bit]
        actions = ([{'type': 'keyDown', 'value': m} for m in held] +
                   [{'type': 'keyDown', 'value': value}, {'type': 'keyUp', 'value': value}] +
                   [{'type': 'keyUp', 'value': m} for m in reversed(held)])
        self._request('POST', '/actions', {'actions': [{'type': 'key', 'id': 'keyboard', 'actions': actions}]})

    def screenshot(self, path):
        with open(path, 'wb') as f:
            f.write(base64.b64decode(self._request('GET', '/screenshot')))
