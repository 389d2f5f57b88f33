# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through its DevTools protocol, and a folder
served on 127.0.0.1: what the browser tests, the page test and the start-up
benchmark share."""

import base64
import email.utils
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian: python3-websocket

CHROMIUM = os.environ.get('CHROMIUM', '/usr/bin/chromium')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}
    pages = {}   # path -> bytes served in place of a file
    broken = {}  # path -> how the server gets that file wrong: see BROKEN
    extra = {}   # headers sent with every answer, such as a security policy

    # What a school's server may do to a file: lose it, send its login page
    # instead, drop the line half-way, or stop sending.
    BROKEN = ('missing', 'html', 'cut', 'stall')

    def end_headers(self):
        for name, value in self.extra.items():
            self.send_header(name, value)
        super().end_headers()

    precompressed = False  # sends file.br or file.gz where the browser takes it
    pace = 0     # bytes a second the line carries, 0: as fast as it can
    sent = {}    # path -> bytes of its bodies that went out, for all answers

    def copyfile(self, source, outputfile):
        self.send_body(source.read())

    def send_body(self, data):
        """Writes `data` as the answer's body, at the server's pace, and
        counts what went out; a browser that stops reading ends it."""
        path = self.path.split('?')[0]
        piece = max(self.pace // 20, 4096) if self.pace else len(data) or 1
        for start in range(0, len(data), piece):
            chunk = data[start:start + piece]
            try:
                self.wfile.write(chunk)
                self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True
                return
            self.sent[path] = self.sent.get(path, 0) + len(chunk)
            if self.pace:
                time.sleep(len(chunk) / self.pace)

    def do_GET(self):
        path = self.path.split('?')[0]
        if path in self.broken:
            return self.serve_broken(path, self.broken[path])
        if self.precompressed and self.serve_precompressed(path):
            return None
        page = self.pages.get(path)
        if page is None:
            return super().do_GET()
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(page)))
        self.end_headers()
        self.send_body(page)

    def serve_precompressed(self, path):
        """As nginx's gzip_static and brotli_static do."""
        accepted = self.headers.get('Accept-Encoding', '')
        for encoding, suffix in (('br', '.br'), ('gzip', '.gz')):
            packed = self.translate_path(path) + suffix
            if encoding in accepted and os.path.isfile(packed):
                modified = int(os.path.getmtime(packed))
                since = self.headers.get('If-Modified-Since')
                if since and email.utils.parsedate_to_datetime(since).timestamp() >= modified:
                    self.send_response(304)
                    self.end_headers()
                    return True
                with open(packed, 'rb') as f:
                    data = f.read()
                self.send_response(200)
                self.send_header('Content-Type', self.guess_type(path))
                self.send_header('Content-Encoding', encoding)
                self.send_header('Content-Length', str(len(data)))
                self.send_header('Last-Modified', self.date_time_string(modified))
                self.end_headers()
                self.send_body(data)
                return True
        return False

    def do_HEAD(self):
        if self.broken.get(self.path.split('?')[0]) == 'missing':
            return self.send_error(404)
        return super().do_HEAD()

    def serve_broken(self, path, how):
        if how == 'missing':
            return self.send_error(404)
        if how == 'html':
            page = b'<!DOCTYPE html><html lang="de"><title>Anmeldung</title><p>Bitte melden Sie sich an.</p></html>'
            self.send_response(200)
            self.send_header('Content-Type', 'text/html; charset=utf-8')
            self.send_header('Content-Length', str(len(page)))
            self.end_headers()
            self.wfile.write(page)
            return None
        with open(self.translate_path(path), 'rb') as f:
            data = f.read()
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data[:len(data) // 2])
        self.wfile.flush()
        if how == 'stall':
            time.sleep(120)
        self.close_connection = True
        return None

    def log_message(self, *args):
        pass


def serve(folder, pages=None, port=0, background=True, broken=None, headers=None, precompressed=False, pace=0):
    """Serves `folder` on 127.0.0.1 (only: nobody else needs to reach it);
    returns the server, its port in server.server_address[1]. In the
    background unless told otherwise; then call serve_forever(). `broken`
    maps paths to how they are served wrong (Handler.BROKEN), `headers` are
    sent with every answer; `precompressed` sends the .br or .gz beside a
    file; `pace` sends bodies at that many bytes a second. server.sent counts
    the bytes of the bodies that went out, by path."""
    handler = type('FolderHandler', (Handler,), {'pages': dict(pages or {}), 'broken': dict(broken or {}),
                                                 'extra': dict(headers or {}), 'precompressed': precompressed,
                                                 'pace': pace, 'sent': {}})
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                             functools.partial(handler, directory=folder))
    server.daemon_threads = True
    server.sent = handler.sent
    if background:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """One headless Chromium with one page, closed on exit from `with`."""

    caches = True  # keeps what it fetched for the next page, as a pupil's browser does

    def __init__(self, width=1280, height=1024, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix='quendrix-chromium-')
        # As a machine with no network and no GPU needs it: no background
        # connections, WebGL from the software renderer.
        self.process = subprocess.Popen(
            [CHROMIUM, '--headless=new', '--no-sandbox', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--disable-quic', '--use-angle=swiftshader',
             '--enable-unsafe-swiftshader', '--force-renderer-accessibility', '--remote-debugging-port=0',
             f'--window-size={width},{height}', f'--user-data-dir={self.profile}', *extra_args, 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        for line in self.process.stderr:
            found = re.search(r'DevTools listening on ws://127\.0\.0\.1:(\d+)/', line)
            if found:
                port = found.group(1)
                break
        if not port:
            raise RuntimeError('Chromium did not start: ' + CHROMIUM)
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json'))
        page = next(t for t in targets if t['type'] == 'page')
        self.socket = websocket.create_connection(page['webSocketDebuggerUrl'], timeout=600)
        self.next_id = 0
        self.console = []
        self.call('Runtime.enable')
        self.call('Page.enable')

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _receive(self, timeout):
        self.socket.settimeout(timeout)
        message = json.loads(self.socket.recv())
        if message.get('method') == 'Runtime.consoleAPICalled':
            args = message['params']['args']
            self.console.append(' '.join(str(a.get('value', a.get('description', ''))) for a in args))
        elif message.get('method') == 'Runtime.exceptionThrown':
            details = message['params']['exceptionDetails']
            self.console.append('exception: ' + details.get('exception', {}).get('description', details['text']))
        return message

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = self._receive(600)
            if message.get('id') == ident:
                if 'error' in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get('result', {})

    def pump(self, seconds):
        """Takes in what the page says for `seconds`."""
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            try:
                self._receive(left)
            except websocket.WebSocketTimeoutException:
                break

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(result['exceptionDetails'].get('exception', {}).get('description', expression))
        return result['result'].get('value')

    def wait_for(self, expression, timeout=60):
        """Waits until `expression` is true in the page; returns its value."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # a page on its way in has nothing to ask yet
            if value:
                return value
            self.pump(0.05)
        raise TimeoutError(expression)

    def navigate(self, url):
        self.call('Page.navigate', url=url)

    def click(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def key(self, key, code, key_code, modifiers=0, text=None):
        down = {'type': 'keyDown', 'key': key, 'code': code, 'windowsVirtualKeyCode': key_code,
                'modifiers': modifiers}
        if text is not None:
            down['text'] = text
        self.call('Input.dispatchKeyEvent', **down)
        self.call('Input.dispatchKeyEvent', type='keyUp', key=key, code=code,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def screenshot(self, path):
        data = self.call('Page.captureScreenshot', format='png')['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))
