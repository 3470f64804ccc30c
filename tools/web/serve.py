#!/usr/bin/env python3
"""Serves a folder of the browser version on 127.0.0.1 with the headers the page needs.

    serve.py FOLDER [--port N]     (port 0 or none: a free one)

Prints exactly one line, `serving FOLDER at http://127.0.0.1:PORT/`, once it accepts connections.
Files go out gzip-compressed when the browser accepts it (as a static host would send them); the
service worker and the page are never cached by the browser's HTTP cache, so a new build is seen at
the next visit, and the service worker's own cache keeps the game for offline starts.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
         '.data': 'application/octet-stream', '.html': 'text/html; charset=utf-8', '.png': 'image/png'}
FRESH = ('sw.js', 'index.html', '', 'manifest.webmanifest')


class Handler(http.server.SimpleHTTPRequestHandler):
    packed = {}

    def log_message(self, *args):
        pass

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        self.send_header('X-Content-Type-Options', 'nosniff')
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        name = self.path.split('?')[0].lstrip('/')
        self.send_header('Cache-Control', 'no-cache' if name in FRESH else 'max-age=60')
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path):
            return super().do_GET()
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        body = self.packed.get(key)
        if body is None:
            with open(path, 'rb') as f:
                body = gzip.compress(f.read(), 6)
            self.packed[key] = body
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=0)
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port),
                                             functools.partial(Handler, directory=folder))
    print(f'serving {folder} at http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    sys.exit(main())
