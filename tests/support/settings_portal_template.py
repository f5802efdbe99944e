'''The desktop's settings portal for the client's tests: Read answers the settings it holds, and
the mock method SetSetting changes one and announces it with SettingChanged, as the portal does
when the desktop switches between light and dark.

Parameters: "color-scheme", the appearance's colour scheme at start (0 no preference, 1 dark,
2 light; 0 when absent); "hold-reads", true to keep every answer to Read until the mock method
ReleaseReads lets the held ones go (a portal still starting, or one that never answers). The
mock method HeldReads counts the answers held.'''

import dbus

from dbusmock import MOCK_IFACE

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Settings'
SYSTEM_BUS = False

APPEARANCE = 'org.freedesktop.appearance'


def load(mock, parameters):
    mock.settings = {
        (APPEARANCE, 'color-scheme'): dbus.UInt32(parameters.get('color-scheme', 0)),
    }
    mock.hold_reads = bool(parameters.get('hold-reads', False))
    mock.held_reads = []
    mock.set_setting = set_setting
    mock.AddProperty(MAIN_IFACE, 'version', dbus.UInt32(1))
    mock.AddMethods(MOCK_IFACE, [
        ('SetSetting', 'ssv', '', 'self.set_setting(self, args[0], args[1], args[2])'),
    ])


# Read answers a variant that holds the value's own variant. A held answer is looked up when it
# is let go, as a portal that is still starting reads the settings once it is up.
@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='v',
                     async_callbacks=('answer', 'fail'))
def Read(self, namespace, key, answer, fail):
    if self.hold_reads:
        self.held_reads.append((namespace, key, answer, fail))
    else:
        read(self, namespace, key, answer, fail)


def read(self, namespace, key, answer, fail):
    if (namespace, key) not in self.settings:
        fail(dbus.exceptions.DBusException(
            'Requested setting not found', name='org.freedesktop.portal.Error.NotFound'))
        return
    value = self.settings[(namespace, key)]
    answer(type(value)(value, variant_level=2))


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='u')
def HeldReads(self):
    return dbus.UInt32(len(self.held_reads))


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def ReleaseReads(self):
    self.hold_reads = False
    held, self.held_reads = self.held_reads, []
    for namespace, key, answer, fail in held:
        read(self, namespace, key, answer, fail)


def set_setting(self, namespace, key, value):
    self.settings[(namespace, key)] = value
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    [namespace, key, type(value)(value, variant_level=1)])
