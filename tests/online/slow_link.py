#!/usr/bin/env python3
"""A slow link between one game and the server, for tests/online/two-processes: every byte arrives DELAY seconds
after it was sent, each way, and from STALLS_AFTER seconds on (so that a challenge can be made) the link stalls every
half minute or so for a few seconds, and then delivers what it held.

    slow_link.py UPSTREAM_URL DELAY PORT_FILE [STALLS_AFTER]

It listens on a port of loopback that it writes to PORT_FILE, and carries each connection to UPSTREAM_URL's host and
port, in order.
"""

import asyncio
import random
import sys
import time
from urllib.parse import urlparse


class Link:
    def __init__(self, delay, stallsAfter):
        self.delay = delay
        self.stallsAfter = stallsAfter
        self.stalledUntil = 0.0

    async def Stalls(self):
        await asyncio.sleep(self.stallsAfter)
        while True:
            await asyncio.sleep(random.uniform(20, 40))
            self.stalledUntil = time.monotonic() + random.uniform(2, 5)

    async def Pump(self, reader, writer):
        queue = asyncio.Queue()

        async def Deliver():
            while True:
                due, data = await queue.get()
                if data is None:
                    break
                wait = max(due, self.stalledUntil) - time.monotonic()
                if wait > 0:
                    await asyncio.sleep(wait)
                writer.write(data)
                await writer.drain()
            writer.close()

        delivery = asyncio.create_task(Deliver())
        try:
            while data := await reader.read(65536):
                queue.put_nowait((time.monotonic() + self.delay, data))
        finally:
            queue.put_nowait((0, None))
            await delivery


async def main():
    upstream, delay, portFile = urlparse(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    link = Link(delay, float(sys.argv[4]) if len(sys.argv) > 4 else 0)
    asyncio.create_task(link.Stalls())

    async def Serve(clientReader, clientWriter):
        serverReader, serverWriter = await asyncio.open_connection(upstream.hostname, upstream.port)
        await asyncio.gather(link.Pump(clientReader, serverWriter), link.Pump(serverReader, clientWriter),
                             return_exceptions=True)

    server = await asyncio.start_server(Serve, "127.0.0.1", 0)
    with open(portFile, "w") as file:
        file.write(f"{server.sockets[0].getsockname()[1]}\n")
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main())
