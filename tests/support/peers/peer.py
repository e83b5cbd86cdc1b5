"""What the servers that tests start have in common."""
import pathlib
import sys


def publish(name, text):
    """Writes a file into the folder named by the first argument, so that the test sees all of it or nothing."""
    draft = pathlib.Path(sys.argv[1], name + ".draft")
    draft.write_text(text, encoding="utf-8")
    draft.rename(draft.with_name(name))
