#!/usr/bin/env python3
"""A hostile member of a lobby, for tests/online/stranger-at-the-relay: it speaks the services' WebSocket protocol
(docs/services.md) with nothing but the standard library.

    stranger.py URL SECONDS REPORT

It signs in as a new player, opens a public lobby of three seats and keeps it alive. As soon as a player of its
lobby publishes a relay join code ("relayCode"), it asks the relay for that code's allocation and connects to it, and
again as soon as each answer comes, for SECONDS. It writes how the relay answered, counted by outcome, to REPORT as
JSON, and the lobby's id to REPORT.lobby as soon as it has one.
"""

import base64
import json
import os
import socket
import struct
import sys
import time
from urllib.parse import urlparse


def Frame(payload, mask=None):
    """A client's text frame of PAYLOAD, masked with MASK (four random bytes unless it is given)."""
    mask = os.urandom(4) if mask is None else mask
    length = len(payload)
    if length < 126:
        header = struct.pack("!BB", 0x81, 0x80 | length)
    elif length < 65536:
        header = struct.pack("!BBH", 0x81, 0x80 | 126, length)
    else:
        header = struct.pack("!BBQ", 0x81, 0x80 | 127, length)
    if not any(mask):
        return header + mask + payload
    return header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload))


class Socket:
    def __init__(self, url):
        parts = urlparse(url)
        self.sock = socket.create_connection((parts.hostname, parts.port), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /ws HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
                          .encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            self.buffer += self.Receive()
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError(head.decode(errors="replace"))

    def Receive(self):
        data = self.sock.recv(65536)
        if not data:
            raise EOFError("The server closed the connection.")
        return data

    def Send(self, text):
        self.sock.sendall(Frame(text.encode()))

    def Take(self, count):
        while len(self.buffer) < count:
            self.buffer += self.Receive()
        taken, self.buffer = self.buffer[:count], self.buffer[count:]
        return taken

    def Message(self):
        """The next text message; answers pings, and ends at a close."""
        while True:
            first, second = self.Take(2)
            length = second & 0x7F
            if length == 126:
                (length,) = struct.unpack("!H", self.Take(2))
            elif length == 127:
                (length,) = struct.unpack("!Q", self.Take(8))
            payload = self.Take(length)
            opcode = first & 0x0F
            if opcode == 0x8:
                raise EOFError("The server closed the connection.")
            if opcode == 0x9:
                self.sock.sendall(struct.pack("!BB", 0x8A, 0x80) + b"\0\0\0\0")
            elif opcode == 0x1:
                return json.loads(payload)


class Client:
    def __init__(self, url):
        self.ws = Socket(url)
        self.nextId = 0
        self.events = []

    def Call(self, op, **args):
        """The answer's result, or the error's code."""
        self.nextId += 1
        self.ws.Send(json.dumps({"id": self.nextId, "op": op, "args": args}))
        while True:
            message = self.ws.Message()
            if "event" in message:
                self.events.append(message)
            elif message.get("id") == self.nextId:
                if "error" in message:
                    return None, message["error"]["code"]
                return message.get("result"), ""


def JoinCodeIn(lobby, myId):
    for player in (lobby or {}).get("players", []):
        if player["id"] != myId and player.get("data", {}).get("relayCode"):
            return player["data"]["relayCode"]
    return None


def main():
    url, seconds, report = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    client = Client(url)
    me, error = client.Call("auth.signIn", token=os.urandom(32).hex(), create=True)
    assert not error, error
    data = {"creatorId": me["playerId"], "creatorName": "Stranger", "creatorElo": "1500", "creatorLevel": "1",
            "creatorStatus": "available", "lobbyStatus": "open", "platform": "LinuxPlayer", "locale": "en-US",
            "netProto": "1"}
    lobby, error = client.Call("lobby.create", name="Stranger Lobby", maxPlayers=3, data=data, playerData={})
    assert not error, error
    client.Call("lobby.subscribe", lobbyId=lobby["id"])
    with open(report + ".lobby", "w") as file:
        file.write(lobby["id"] + "\n")
    print(f"stranger: {me['playerId']} in lobby {lobby['id']}", flush=True)

    answers = {}
    lastBeat = time.monotonic()
    floodEnd = None
    code = None
    allocationId = None
    while floodEnd is None or time.monotonic() < floodEnd:
        now = time.monotonic()
        if now - lastBeat > 10:
            client.Call("lobby.heartbeat", lobbyId=lobby["id"])
            lastBeat = now
        for event in client.events:
            if event["event"] == "lobby.changed":
                code = JoinCodeIn(event["data"].get("lobby"), me["playerId"]) or code
        client.events.clear()
        if code is None:
            client.Call("ping")
            time.sleep(0.05)
            continue
        if floodEnd is None:
            floodEnd = time.monotonic() + seconds
            print(f"stranger: join code {code}; connecting without pause for {seconds:g} s", flush=True)
        # Without a pause: the next try goes out as soon as the answer to the last one has come.
        if allocationId is None:
            allocationId, error = client.Call("relay.join", joinCode=code)
            answers["join " + (error or "ok")] = answers.get("join " + (error or "ok"), 0) + 1
            if error:
                allocationId = None
                continue
        _, error = client.Call("relay.connect", allocationId=allocationId, data=base64.b64encode(b"1").decode())
        answers["connect " + (error or "ok")] = answers.get("connect " + (error or "ok"), 0) + 1
        if error == "NotFound":
            allocationId = None
    with open(report, "w") as file:
        json.dump(answers, file, indent=1, sort_keys=True)
    print("stranger: " + json.dumps(answers, sort_keys=True), flush=True)
    # Stay in the lobby a little longer, quietly, while the game goes on.
    end = time.monotonic() + 5
    while time.monotonic() < end:
        client.Call("ping")
        time.sleep(1)


if __name__ == "__main__":
    main()
