#!/usr/bin/env python3
"""A crowd against a real vantor-server, for trying its limits by hand. It speaks the services' WebSocket protocol
(docs/services.md) with nothing but the standard library, from loopback addresses 127.0.0.x of its choosing.

    crowd.py URL flood ACCOUNTS ADDRESSES OPERATION SECONDS
        ACCOUNTS players signed in from ADDRESSES addresses (127.0.0.10 and up), each keeping 8 of the widest requests
        of OPERATION in flight for SECONDS: "delete" (2,000 keys of 255 bytes, or 100,000 short keys with "delete-old"
        as older servers take them) or "save" (2,000 keys in 512 KiB). Prints how they were answered.
    crowd.py URL pings SECONDS
        A player of its own address (127.0.0.2) who pings every quarter of a second. Prints the slowest answers.
    crowd.py URL fill ACCOUNTS ADDRESSES
        Holds ACCOUNTS signed-in connections from ADDRESSES addresses until it is stopped, and prints how many it holds.
    crowd.py URL visit NUMBER
        Signs in as player NUMBER (a new one when the server does not know it) from 127.0.0.3, and prints the outcome.

The players' tokens come from their numbers, so the same numbers are the same players again.
"""

import asyncio
import json
import os
import struct
import sys
import time
from urllib.parse import urlparse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "online"))
from stranger import Frame as MaskedFrame  # noqa: E402

PIPELINE = 8


def Token(number):
    return f"{number:064x}"


def Frame(text):
    # A mask of zeros leaves the payload as it is, which spares masking half a megabyte for every request.
    return MaskedFrame(text.encode(), b"\0\0\0\0")


class Client:
    async def Open(self, url, address):
        parts = urlparse(url)
        self.reader, self.writer = await asyncio.open_connection(parts.hostname, parts.port, local_addr=(address, 0))
        key = "dGhlIHNhbXBsZSBub25jZQ=="
        self.writer.write((f"GET /ws HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
                          .encode())
        head = await self.reader.readuntil(b"\r\n\r\n")
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError(head.decode(errors="replace"))
        self.next = 0
        return self

    def Send(self, op, args=None):
        self.next += 1
        self.writer.write(Frame(json.dumps({"id": self.next, "op": op, "args": args or {}})))
        return self.next

    async def Receive(self):
        while True:
            first, second = await self.reader.readexactly(2)
            length = second & 0x7F
            if length == 126:
                (length,) = struct.unpack("!H", await self.reader.readexactly(2))
            elif length == 127:
                (length,) = struct.unpack("!Q", await self.reader.readexactly(8))
            payload = await self.reader.readexactly(length)
            if first & 0x0F == 0x8:
                raise EOFError("closed")
            if first & 0x0F == 0x1:
                message = json.loads(payload)
                if "id" in message:
                    return message

    async def Call(self, op, args=None):
        sent = self.Send(op, args)
        while True:
            answer = await self.Receive()
            if answer["id"] == sent:
                return answer

    async def SignIn(self, number):
        answer = await self.Call("auth.signIn", {"token": Token(number), "create": True})
        if "error" in answer:
            raise RuntimeError(answer["error"]["code"] + ": " + answer["error"]["message"])
        return answer


def Widest(operation):
    if operation == "delete":
        keys = [f"{i:05}" + "a" * 250 for i in range(2000)]
        body = json.dumps({"keys": keys})
        op = "cloudSave.delete"
    elif operation == "delete-old":
        body = json.dumps({"keys": ["a"] * 100000})
        op = "cloudSave.delete"
    else:
        body = json.dumps({"items": {f"k{i:04}": "x" * 245 for i in range(2000)}})
        op = "cloudSave.save"
    # One frame for all: the answers are only counted, so they may share their id.
    return Frame(f'{{"id": 1, "op": "{op}", "args": {body}}}')


async def Flooder(url, number, address, frame, until, tally):
    client = await Client().Open(url, address)
    await client.SignIn(number)
    for _ in range(PIPELINE):
        client.writer.write(frame)
    while time.monotonic() < until:
        answer = await client.Receive()
        outcome = answer["error"]["code"] if "error" in answer else "ok"
        tally[outcome] = tally.get(outcome, 0) + 1
        client.writer.write(frame)
        await client.writer.drain()


def Addresses(count):
    return [f"127.0.0.{10 + i}" for i in range(count)]


async def Flood(url, accounts, addresses, operation, seconds):
    frame = Widest(operation)
    tally = {}
    until = time.monotonic() + seconds
    places = Addresses(addresses)
    jobs = [Flooder(url, 1000 + i, places[i % addresses], frame, until, tally) for i in range(accounts)]
    results = await asyncio.gather(*jobs, return_exceptions=True)
    failures = [repr(result) for result in results if isinstance(result, Exception)]
    print(json.dumps({"answers": tally, "failures": len(failures), "first failures": failures[:3]}))


async def Pings(url, seconds):
    client = await Client().Open(url, "127.0.0.2")
    await client.SignIn(1)
    took = []
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        start = time.monotonic()
        try:
            await asyncio.wait_for(client.Call("ping"), 30)
            took.append(time.monotonic() - start)
        except asyncio.TimeoutError:
            took.append(30)
        await asyncio.sleep(0.25)
    took.sort()
    print(json.dumps({"pings": len(took), "median_ms": round(took[len(took) // 2] * 1000, 1),
                      "slowest_ms": [round(t * 1000, 1) for t in took[-5:]]}))


async def Fill(url, accounts, addresses):
    places = Addresses(addresses)
    held = []

    async def Hold(number):
        client = await Client().Open(url, places[number % addresses])
        await client.SignIn(2000 + number)
        held.append(client)
        try:
            while True:
                await asyncio.sleep(4)
                await client.Call("ping")
        except (EOFError, ConnectionError, asyncio.IncompleteReadError):
            held.remove(client)

    tasks = [asyncio.ensure_future(Hold(i)) for i in range(accounts)]
    await asyncio.sleep(5)
    print(json.dumps({"held": len(held)}), flush=True)
    while True:
        await asyncio.sleep(5)
        print(json.dumps({"held": len(held)}), flush=True)


async def Visit(url, number):
    start = time.monotonic()
    try:
        client = await Client().Open(url, "127.0.0.3")
        answer = await asyncio.wait_for(client.SignIn(number), 10)
        outcome = "signed in as " + answer["result"]["playerId"]
    except Exception as error:
        outcome = "refused: " + repr(error)
    print(json.dumps({"outcome": outcome, "ms": round((time.monotonic() - start) * 1000, 1)}))


def main():
    url, mode, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    if mode == "flood":
        asyncio.run(Flood(url, int(rest[0]), int(rest[1]), rest[2], float(rest[3])))
    elif mode == "pings":
        asyncio.run(Pings(url, float(rest[0])))
    elif mode == "fill":
        asyncio.run(Fill(url, int(rest[0]), int(rest[1])))
    else:
        asyncio.run(Visit(url, int(rest[0])))


if __name__ == "__main__":
    main()
