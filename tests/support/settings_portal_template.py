'''The desktop's settings portal for the client's tests: Read answers the settings it holds, and
the mock method SetSetting changes one and announces it with SettingChanged, as the portal does
when the desktop switches between light and dark.

Parameters: "color-scheme", the appearance's colour scheme at start (0 no preference, 1 dark,
2 light; 0 when absent).'''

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
    mock.read = read
    mock.set_setting = set_setting
    mock.AddProperty(MAIN_IFACE, 'version', dbus.UInt32(1))
    mock.AddMethods(MAIN_IFACE, [
        ('Read', 'ss', 'v', 'ret = self.read(self, args[0], args[1])'),
    ])
    mock.AddMethods(MOCK_IFACE, [
        ('SetSetting', 'ssv', '', 'self.set_setting(self, args[0], args[1], args[2])'),
    ])


# Read answers a variant that holds the value's own variant.
def read(self, namespace, key):
    if (namespace, key) not in self.settings:
        raise dbus.exceptions.DBusException(
            'Requested setting not found', name='org.freedesktop.portal.Error.NotFound')
    value = self.settings[(namespace, key)]
    return type(value)(value, variant_level=2)


def set_setting(self, namespace, key, value):
    self.settings[(namespace, key)] = value
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    [namespace, key, type(value)(value, variant_level=1)])
