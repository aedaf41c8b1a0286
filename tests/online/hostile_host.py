#!/usr/bin/env python3
"""A host of a network game that does not play fair, for trying a real game as its guest by hand: it speaks the
services' WebSocket protocol (docs/services.md) and the peer packets with nothing but the standard library.

    hostile_host.py URL MODE SECONDS

It signs in as a new player, joins the first lobby it finds, challenges the player who made it, and hosts the game
once that player accepts. Then, by MODE, for SECONDS:

- seeds: every 50 s, a valid deck seed followed at once by a seed of 0;
- refusals: it plays up to the guest's first move, and refuses each of the guest's requests 54 s after it comes;
- flood: it plays the guest's first move, and then sends 1,300 moves of its own seat from slot 9 in one burst.

It prints what it hears and does, with the seconds since the game began.
"""

import base64
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stranger import Client  # noqa: E402

GAME = "GameController"
REQUEST_PLAY, RESOLVE, ACK, REJECT = 3198070186, 1677656120, 4260911053, 1424893026
SEED, REPORT, RELEASE, COMPLETED = 3732513162, 1737119139, 2953391299, 1393951256


def Varint(value):
    out = b""
    while value > 0x7F:
        out += bytes([(value & 0x7F) | 0x80])
        value >>= 7
    return out + bytes([value])


def Int(value):
    doubled = (value << 1) & 0xFFFFFFFF
    return Varint(doubled if value >= 0 else ~doubled & 0xFFFFFFFF)


def Text(value):
    data = value.encode()
    return Varint(len(data)) + data


def Optional(value):
    return b"\x00" if value is None else b"\x01" + Text(value)


def Call(callId, arguments):
    return Int(0) + Text(GAME) + b"\x00" + Varint(callId) + Varint(len(arguments)) + arguments


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def Varint(self):
        value, shift = 0, 0
        while True:
            byte = self.data[self.at]
            self.at += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if not byte & 0x80:
                return value

    def Int(self):
        zigzag = self.Varint()
        return ~(zigzag >> 1) if zigzag & 1 else zigzag >> 1

    def Text(self):
        size = self.Varint()
        text = self.data[self.at:self.at + size]
        self.at += size
        return text


class Host:
    def __init__(self, url):
        self.client = Client(url)
        me, error = self.client.Call("auth.signIn", token=os.urandom(32).hex(), create=True)
        assert not error, error
        self.me = me["playerId"]
        self.started = None
        self.allocation = None
        self.guest = None
        self.seq = 0

    def Say(self, text):
        since = "" if self.started is None else f"{time.monotonic() - self.started:7.1f} s "
        print(f"host: {since}{text}", flush=True)

    def Events(self):
        """What has come within a tenth of a second, without a request: pings would spend the host's allowance."""
        self.client.ws.sock.settimeout(0.1)
        try:
            while True:
                message = self.client.ws.Message()
                if "event" in message:
                    self.client.events.append(message)
        except (TimeoutError, OSError):
            pass
        finally:
            self.client.ws.sock.settimeout(10)
        events, self.client.events = self.client.events, []
        return events

    def Send(self, callId, arguments):
        data = base64.b64encode(Call(callId, arguments)).decode()
        _, error = self.client.Call("relay.send", allocationId=self.allocation, peerId=self.guest, data=data)
        if error:
            self.Say(f"relay.send failed: {error}")

    def Meet(self):
        lobbies = []
        while not lobbies:
            lobbies, _ = self.client.Call("lobby.query", count=100, skip=0)
            time.sleep(0.5)
        lobby = lobbies[0]
        data = {"status": "available", "sourcePlayerName": "Hostile", "sourceElo": "1500", "sourceLevel": "1",
                "netProto": "1", "platform": "LinuxPlayer", "locale": "en-US"}
        lobby, error = self.client.Call("lobby.join", lobbyId=lobby["id"], playerData=data)
        assert not error, error
        self.lobby, target = lobby["id"], lobby["ownerId"]
        self.client.Call("lobby.subscribe", lobbyId=self.lobby)
        challenge = {"status": "challanging", "targetPlayerId": target, "sourceId": self.me,
                     "challengeId": os.urandom(8).hex()}
        self.client.Call("lobby.updatePlayer", lobbyId=self.lobby, playerId=self.me, data=challenge)
        self.Say(f"challenged {target} in lobby {self.lobby}")
        while True:
            for event in self.Events():
                if event["event"] != "lobby.changed":
                    continue
                for player in (event["data"].get("lobby") or {}).get("players", []):
                    if player["id"] == target and player.get("data", {}).get("status") == "accepted":
                        return self.Allocate(target)

    def Allocate(self, target):
        self.allocation, error = self.client.Call("relay.allocate", maxGuests=3, guestId=target)
        assert not error, error
        code, _ = self.client.Call("relay.getJoinCode", allocationId=self.allocation)
        self.client.Call("lobby.updatePlayer", lobbyId=self.lobby, playerId=self.me,
                         data={"relayCode": code, "relayWs": "0", "status": "accepted", "targetPlayerId": None,
                               "sourceId": None, "challengeId": None})
        self.Say("hosting; join code published")
        while self.guest is None:
            for event in self.Events():
                notice = event["data"] if event["event"] == "relay.notice" else {}
                if notice.get("kind") == "connected":
                    self.guest = notice["peerId"]
        welcome = Int(2) + Varint(self.guest)
        self.client.Call("relay.send", allocationId=self.allocation, peerId=self.guest,
                         data=base64.b64encode(welcome).decode())
        self.started = time.monotonic()
        self.Say(f"guest {self.guest} welcomed; the game begins")

    def Heard(self):
        """The calls of the guest: (call id, argument reader)."""
        calls = []
        for event in self.Events():
            notice = event["data"] if event["event"] == "relay.notice" else {}
            if notice.get("kind") == "closed" or notice.get("kind") == "left":
                self.Say(f"the guest is gone: {notice.get('kind')} {notice.get('reason', '')}")
                calls.append((None, None))
            if notice.get("kind") != "data":
                continue
            packet = Reader(base64.b64decode(notice["data"]))
            if packet.Int() != 0:
                continue
            packet.Text()
            packet.at += 1
            callId = packet.Varint()
            calls.append((callId, Reader(packet.Text())))
        return calls

    def Run(self, mode, seconds):
        end = time.monotonic() + seconds
        nextSeeds = time.monotonic()
        refuseAt = None
        seeded = False
        lastPing = time.monotonic()
        requests = acks = 0
        while time.monotonic() < end:
            for callId, arguments in self.Heard():
                if callId is None:
                    return self.Say(f"ends: requests={requests}, acks={acks}")
                if callId == REPORT:
                    phase = arguments.Int()
                    self.Say(f"barrier {phase} reported; released")
                    self.Send(RELEASE, Int(phase) + Optional("x"))
                elif callId == ACK:
                    acks += 1
                elif callId == REQUEST_PLAY:
                    requests += 1
                    index, card = arguments.Int(), arguments.Int()
                    self.Say(f"request {requests}: index={index}, cardId={card}")
                    if mode == "refusals":
                        refuseAt = time.monotonic() + 54
                    elif mode == "flood" and requests == 1:
                        self.seq += 1
                        self.Send(RESOLVE, Int(1) + Int(index) + Int(card) + Varint(self.seq))
                        time.sleep(2)
                        self.Say("floods 1,300 moves of seat 0 from slot 9")
                        for _ in range(1300):
                            self.seq += 1
                            self.Send(RESOLVE, Int(0) + Int(9) + Int(-1) + Varint(self.seq))
                        self.Say("flood sent")
            now = time.monotonic()
            if now - lastPing > 5:
                # A connection that says nothing for a while is closed.
                lastPing = now
                self.client.Call("ping")
            if refuseAt is not None and now >= refuseAt:
                refuseAt = None
                self.Say("refuses the request")
                self.Send(REJECT, Int(1) + Optional("Not this seat's turn."))
            if mode == "seeds" and now >= nextSeeds:
                nextSeeds = now + 50
                self.Say("sends a valid seed and a seed of 0")
                self.Send(SEED, Int(4711))
                self.Send(SEED, Int(0))
            elif mode != "seeds" and not seeded:
                seeded = True
                self.Send(SEED, Int(4711))
        self.Say(f"time is up: requests={requests}, acks={acks}")


def main():
    url, mode, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    host = Host(url)
    host.Meet()
    host.Run(mode, seconds)


if __name__ == "__main__":
    main()
