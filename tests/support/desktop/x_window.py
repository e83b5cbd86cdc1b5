"""What a window manager would do to the game's window on a virtual display that has none."""
import contextlib
import ctypes

_CLIENT_MESSAGE = 33
_ATOM = 4


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("kind", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


@contextlib.contextmanager
def _connection(display_name):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    display = ctypes.c_void_p(x.XOpenDisplay(display_name.encode()))
    try:
        yield x, display
    finally:
        x.XCloseDisplay(display)


def ask_to_close(display_name, window):
    """Sends what a window manager sends when the close button is clicked."""
    with _connection(display_name) as (x, display):
        event = _ClientMessage(type=_CLIENT_MESSAGE, window=window,
                               kind=x.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
        event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))


def set_minimised(display_name, window, minimised):
    """Sets the window's state as a window manager sets it when the window is minimised or brought back."""
    with _connection(display_name) as (x, display):
        state = x.XInternAtom(display, b"_NET_WM_STATE", 0)
        hidden = (ctypes.c_long * 1)(x.XInternAtom(display, b"_NET_WM_STATE_HIDDEN", 0))
        replace = 0
        x.XChangeProperty(display, ctypes.c_ulong(window), ctypes.c_ulong(state), ctypes.c_ulong(_ATOM), 32, replace,
                          hidden, int(minimised))
