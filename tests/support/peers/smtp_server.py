"""An SMTP server that wants a login, after STARTTLS if it has a certificate. Usage: smtp_server.py FOLDER [CERTIFICATE KEY]

It writes its port into FOLDER/port, the user name of any attempt to log in into FOLDER/login, and a mail that it
takes into FOLDER/mail, as JSON.
"""
import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

from peer import publish


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        publish("mail", json.dumps({
            "receivers": envelope.rcpt_tos,
            "headers": {name.lower(): str(value) for name, value in mail.items()},
            "body": mail.get_body().get_content().replace("\r\n", "\n"),
            "attachments": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        }))
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    publish("login", data.login.decode())
    return AuthResult(success=(data.login, data.password) == (b"game@example.org", b"open sesame"), handled=False)


async def main():
    logging.disable()
    tls = None
    if len(sys.argv) > 2:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[2:])

    def session():
        return SMTP(Mailbox(), hostname="localhost", tls_context=tls, require_starttls=bool(tls),
                    authenticator=authenticate, auth_require_tls=bool(tls), auth_required=bool(tls))

    server = await asyncio.get_running_loop().create_server(session, "127.0.0.1", 0)
    publish("port", str(server.sockets[0].getsockname()[1]))
    await server.serve_forever()


asyncio.run(main())
