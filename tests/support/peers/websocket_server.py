"""A websocket server that tests steer through its messages. Usage: websocket_server.py FOLDER [CERTIFICATE KEY]

It writes its port into FOLDER/port. A binary message comes back as the text "got HEX". A text is a command:
"send HEX" and "pieces HEX" answer with those bytes, whole or a byte per fragment, "close" says goodbye, "drop" cuts
the line, and anything else comes back as it is. The code of a client's goodbye goes into FOLDER/goodbye.
"""
import asyncio
import ssl
import sys

import websockets

from peer import publish


async def serve(socket):
    async for message in socket:
        if isinstance(message, bytes):
            await socket.send("got " + message.hex())
            continue
        command, _, argument = message.partition(" ")
        if command == "send":
            await socket.send(bytes.fromhex(argument))
        elif command == "pieces":
            await socket.send([bytes([byte]) for byte in bytes.fromhex(argument)])
        elif command == "path":
            await socket.send(socket.path)
        elif command == "close":
            await socket.close(4001, "bye")
        elif command == "drop":
            socket.transport.abort()
            return
        else:
            await socket.send(message)
    publish("goodbye", str(socket.close_code))


async def main():
    tls = None
    if len(sys.argv) > 2:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[2:])
    async with websockets.serve(serve, "127.0.0.1", 0, ssl=tls, ping_interval=None) as server:
        publish("port", str(server.sockets[0].getsockname()[1]))
        await asyncio.Future()


asyncio.run(main())
