#!/usr/bin/env python3
"""Parses a mail draft (.eml) with Python's email package and prints what a
mail program would show, as JSON: the header names, subject, recipient,
the plain-text body and each attachment's name, type and bytes (Base64)."""
import base64
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
body = message.get_body(preferencelist=("plain", "html"))
attachments = []
for part in message.iter_attachments():
    attachments.append({
        "filename": part.get_filename(),
        "content_type": part.get_content_type(),
        "bytes": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
    })
print(json.dumps({
    "headers": list(message.keys()),
    "subject": str(message["Subject"]) if message["Subject"] is not None else None,
    "to": str(message["To"]) if message["To"] is not None else None,
    "date": str(message["Date"]),
    "defects": len(message.defects) + sum(len(p.defects) for p in message.walk()),
    "body": body.get_content() if body is not None else None,
    "attachments": attachments,
}))
