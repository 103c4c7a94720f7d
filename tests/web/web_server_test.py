"""The web display's server without a browser: who is answered what (token,
address, Origin, paths), the limit of viewers, the strict shape of the
browsers' messages, view-only watching, a slow viewer and a port in use.
Requests go out through http.client, WebSockets through wsproto."""

import http.client
import socket
import struct
import subprocess
import time
import unittest
import zlib

from wsproto import ConnectionType, WSConnection
from wsproto.events import (AcceptConnection, BytesMessage, CloseConnection, Ping, RejectConnection, RejectData,
                            Request)

import web_support as web


def picture_pixels(message):
    """How many pixels a picture update of the server carries (0 for other messages)."""
    if message[0] != 1:
        return 0
    body = zlib.decompress(message[2:]) if message[1] else message[2:]
    parts, at = body[4], 5
    if parts & 1:
        at += 2 + 3 * struct.unpack_from("<H", body, at)[0]
    if parts & 2:
        at += 69 if body[at] else 1
    spans = struct.unpack_from("<H", body, at)[0]
    return sum(struct.unpack_from("<H", body, at + 2 + 6 * i + 4)[0] for i in range(spans))


class Viewer:
    """A WebSocket to the program, as a page would open it (or not quite)."""

    def __init__(self, program, token=None, origin=None, host=None):
        port = int(program.host.rsplit(":", 1)[1])
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=web.DEADLINE_SECONDS)
        self.connection = WSConnection(ConnectionType.CLIENT)
        origin = program.origin if origin is None else origin
        headers = [("Origin", origin)] if origin else []
        target = "/socket?token=" + (program.token if token is None else token)
        self.socket.sendall(self.connection.send(Request(host=host or program.host, target=target, extra_headers=headers)))
        self.status, self.messages, self.partial, self.closed = None, [], b"", None
        while self.status is None:
            self.receive()

    def receive(self):
        """Reads what came and handles it; False when the connection ended."""
        data = self.socket.recv(1 << 20)
        self.connection.receive_data(data or None)
        for event in self.connection.events():
            if isinstance(event, AcceptConnection):
                self.status = 101
            elif isinstance(event, RejectConnection):
                self.status = event.status_code
            elif isinstance(event, RejectData):
                pass
            elif isinstance(event, BytesMessage):
                self.partial += bytes(event.data)
                if event.message_finished:
                    self.messages.append(self.partial)
                    self.partial = b""
            elif isinstance(event, Ping):
                self.socket.sendall(self.connection.send(event.response()))
            elif isinstance(event, CloseConnection):
                self.closed = event.code
        if not data and self.status is None:
            self.status = 0
        return bool(data)

    def send(self, payload):
        self.socket.sendall(self.connection.send(BytesMessage(data=bytes(payload))))

    def send_text(self, text):
        from wsproto.events import TextMessage
        self.socket.sendall(self.connection.send(TextMessage(data=text)))

    def receive_for(self, seconds):
        """Everything that comes within seconds (or until the connection ends)."""
        end = time.monotonic() + seconds
        while time.monotonic() < end and self.closed is None:
            self.socket.settimeout(max(end - time.monotonic(), 0.01))
            try:
                if not self.receive():
                    break
            except socket.timeout:
                break
        self.socket.settimeout(web.DEADLINE_SECONDS)

    def wait_for_picture(self):
        web.wait_until(lambda: self.receive() and any(picture_pixels(m) for m in self.messages) or
                       any(picture_pixels(m) for m in self.messages), "a picture", step=0)

    def close(self):
        self.socket.close()


class ServerCase(unittest.TestCase):
    def start(self, *extra, program="GVV30"):
        folder = web.Folder(program)
        self.addCleanup(folder.remove)
        started = web.WebProgram(program, folder, *extra)
        self.addCleanup(started.stop)
        return started

    def viewer(self, program, **arguments):
        viewer = Viewer(program, **arguments)
        self.addCleanup(viewer.close)
        return viewer

    def get(self, program, target, host=None, method="GET"):
        connection = http.client.HTTPConnection(program.host, timeout=web.DEADLINE_SECONDS)
        connection.putrequest(method, target, skip_host=True)
        connection.putheader("Host", host or program.host)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body


class Answers(ServerCase):
    def test_only_the_token_opens_the_page_and_nothing_else_is_served(self):
        program = self.start()
        token = program.token
        cases = [
            ("/", None, 403, "no token"),
            ("/?token=" + "0" * 32, None, 403, "a wrong token"),
            ("/?token=" + token[:-1], None, 403, "a shorter token"),
            ("/GVV30.DAT", None, 403, "a file of the program, no token"),
            ("/GVV30.DAT?token=" + token, None, 404, "a file of the program"),
            ("/../../etc/passwd?token=" + token, None, 404, "a path upwards"),
            ("/socket?token=" + token, None, 404, "the WebSocket's path without an upgrade"),
            ("/?token=" + token, "attacker.example:%s" % program.host.rsplit(":", 1)[1], 403, "a foreign host name"),
        ]
        for target, host, status, what in cases:
            with self.subTest(what):
                response, body = self.get(program, target, host)
                self.assertEqual(response.status, status)
                self.assertEqual(body, b"", "nothing but the status")
        response, body = self.get(program, "/?token=" + token)
        self.assertEqual(response.status, 200)
        self.assertIn(b"<canvas", body)
        self.assertIn("frame-ancestors 'none'", response.getheader("Content-Security-Policy"))
        self.assertEqual(response.getheader("Cache-Control"), "no-store")
        response, _ = self.get(program, "/?token=" + token, method="POST")
        self.assertEqual(response.status, 405)
        self.assertTrue(program.running())

    def test_a_websocket_needs_the_token_and_the_origin_of_the_page(self):
        program = self.start()
        cases = [
            (dict(), 101, "the page's own"),
            (dict(token="f" * 32), 403, "a wrong token"),
            (dict(token=""), 403, "no token"),
            (dict(origin=""), 403, "no Origin"),
            (dict(origin="http://attacker.example"), 403, "another page's Origin"),
            (dict(origin="http://localhost:" + program.host.rsplit(":", 1)[1]), 403, "another name's Origin"),
        ]
        for arguments, status, what in cases:
            with self.subTest(what):
                viewer = self.viewer(program, **arguments)
                self.assertEqual(viewer.status, status)
                if status == 101:
                    viewer.wait_for_picture()
                viewer.close()


class Viewers(ServerCase):
    def test_a_ninth_viewer_gets_503_and_one_that_leaves_frees_its_place(self):
        program = self.start()
        viewers = [self.viewer(program) for _ in range(8)]
        for viewer in viewers:
            self.assertEqual(viewer.status, 101)
            viewer.wait_for_picture()
        self.assertEqual(self.viewer(program).status, 503)
        viewers.pop().close()
        ninth = web.wait_until(lambda: (lambda v: v if v.status == 101 else v.close())(self.viewer(program)),
                               "the place of the viewer that left", step=0.1)
        ninth.wait_for_picture()
        for viewer in viewers + [ninth]:
            viewer.close()
        self.assertTrue(program.running())

    def test_a_message_of_the_wrong_shape_closes_its_connection_and_changes_nothing(self):
        program = self.start()
        watcher = self.viewer(program)
        watcher.wait_for_picture()
        bad_messages = [
            ("too long", bytes([1, 27, 0, 0, 0, 0, 0, 0]), 1009),
            ("of no kind", bytes([9, 27]), 1008),
            ("a key with a byte more", bytes([1, 27, 27]), 1008),
            ("a pointer cut short", bytes([3, 0, 0, 0]), 1008),
        ]
        for what, payload, code in bad_messages:
            with self.subTest(what):
                sender = self.viewer(program)
                sender.wait_for_picture()
                sender.send(payload)
                sender.receive_for(web.DEADLINE_SECONDS)
                self.assertEqual(sender.closed, code, "closed for breaking the rules")
                sender.close()
        text_sender = self.viewer(program)
        text_sender.wait_for_picture()
        text_sender.send_text("\x1b")
        text_sender.receive_for(web.DEADLINE_SECONDS)
        self.assertEqual(text_sender.closed, 1008, "a text message")
        # The map went on as it was: only its clock and mark changed, no menu came.
        watcher.messages.clear()
        watcher.receive_for(1.5)
        self.assertIsNone(watcher.closed)
        self.assertLess(max(map(picture_pixels, watcher.messages), default=0), 20000)
        # Whereas Escape, well shaped, brings the menu: a new screen.
        watcher.send([1, 27])
        web.wait_until(lambda: watcher.receive() and max(map(picture_pixels, watcher.messages), default=0) >= 200000,
                       "the main menu", step=0)
        self.assertTrue(program.running())

    def test_a_refused_entry_beeps_on_every_page(self):
        program = self.start()
        typist, watcher = self.viewer(program), self.viewer(program)
        typist.wait_for_picture()
        watcher.wait_for_picture()
        for key in b"\x1bcd13,1,2000\r":  # the main menu, the change menu, a date with month 13
            typist.send([1, key])
        web.wait_until(lambda: watcher.receive() and bytes([3]) in watcher.messages, "the beep", step=0)

    def test_view_only_viewers_only_watch(self):
        program = self.start("--web-view-only")
        viewer = self.viewer(program)
        viewer.wait_for_picture()
        viewer.messages.clear()
        viewer.send([1, 27])
        viewer.send([3, 0, 0x80, 0, 0x80, 1])
        viewer.receive_for(2)
        self.assertIsNone(viewer.closed, "well-shaped messages are taken, and ignored")
        self.assertLess(max(map(picture_pixels, viewer.messages), default=0), 20000)

    def test_a_viewer_that_reads_nothing_holds_up_neither_the_program_nor_the_others(self):
        program = self.start()
        stuck = self.viewer(program)
        stuck.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        other = self.viewer(program)
        other.wait_for_picture()
        # The natural and the elevation map in turn: whole pictures, far
        # more than the stuck viewer's buffers take.
        for _ in range(6):
            for key in (b"2", b"1"):
                other.messages.clear()
                other.send([1, key[0]])
                web.wait_until(lambda: other.receive() and max(map(picture_pixels, other.messages), default=0) > 100000,
                               "the other map drawn", step=0)
        other.messages.clear()
        other.receive_for(2.5)
        self.assertGreaterEqual(len(other.messages), 2, "the clock still ticks on the other viewer's map")
        self.assertTrue(program.running())


class Listening(unittest.TestCase):
    def test_a_port_in_use_is_refused_with_status_two(self):
        folder = web.Folder("GVV30")
        self.addCleanup(folder.remove)
        first = web.WebProgram("GVV30", folder)
        self.addCleanup(first.stop)
        port = first.host.rsplit(":", 1)[1]
        second = subprocess.run([web.PROGRAMS["GVV30"], "--display=web", "--listen=127.0.0.1:" + port,
                                 "--dir=" + folder.path], capture_output=True, text=True, timeout=web.DEADLINE_SECONDS)
        self.assertEqual(second.returncode, 2)
        self.assertIn("cannot listen on 127.0.0.1:" + port, second.stderr)
        self.assertEqual(second.stdout, "", "no address to open")
        self.assertTrue(first.running())


if __name__ == "__main__":
    unittest.main()
