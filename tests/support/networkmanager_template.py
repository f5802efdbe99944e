'''NetworkManager for the client's tests: python-dbusmock's networkmanager template, plus what
the client relies on and the stock template lacks: settings updates that replace the profile,
secrets kept apart from GetSettings, polkit refusals, failed activations, and active
connections that start in the activating state and move on only when the test says so.'''

import dbus

import dbusmock
from dbusmock import MOCK_IFACE
from dbusmock.templates import networkmanager as stock
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 (the stock mock methods)

ACTIVATING = 1
DEACTIVATING = 3
DEACTIVATED = 4

SECRET_KEYS = {'wireguard': ['private-key']}


def split_secrets(settings):
    '''The settings without their secrets, and the secrets.'''
    public = {}
    secrets = {}
    for name, setting in settings.items():
        public[name] = {}
        for key, value in setting.items():
            if key in SECRET_KEYS.get(name, []):
                secrets.setdefault(name, {})[key] = value
            else:
                public[name][key] = value
    return public, secrets


def check_authorized():
    if dbusmock.get_object(stock.SETTINGS_OBJ).refuse_authorization:
        raise dbus.exceptions.DBusException(
            'Insufficient privileges',
            name='org.freedesktop.NetworkManager.Settings.PermissionDenied')


def add_connection(self, settings):
    check_authorized()
    public, secrets = split_secrets(settings)
    path = stock.SettingsAddConnection(self, public)
    connection = dbusmock.get_object(path)
    connection.secrets = secrets
    connection.ConnectionGetSecrets = get_secrets
    connection.AddMethods(stock.CSETTINGS_IFACE, [
        ('Update', 'a{sa{sv}}', '', 'self.update(self, args[0])'),
        ('Delete', '', '', 'self.delete(self)'),
    ])
    connection.update = update
    connection.delete = delete
    return path


# Like NetworkManager, an update replaces every setting and keeps the secrets it omits.
def update(self, settings):
    check_authorized()
    public, secrets = split_secrets(settings)
    for name, setting in secrets.items():
        self.secrets.setdefault(name, {}).update(setting)
    self.settings = public
    self.EmitSignal(stock.CSETTINGS_IFACE, 'Updated', '', [])


def delete(self):
    check_authorized()
    stock.ConnectionDelete(self)


def get_secrets(self, setting):
    return {setting: self.secrets.get(setting, {})}


def activate_connection(self, connection, _device, _specific_object):
    if self.activation_failure:
        name, message = self.activation_failure
        raise dbus.exceptions.DBusException(message, name=name)
    if connection not in dbusmock.get_object(stock.SETTINGS_OBJ).ListConnections():
        raise dbus.exceptions.DBusException(
            f'Connection {connection} does not exist',
            name='org.freedesktop.NetworkManager.UnknownConnection')
    active = self.Get(stock.MANAGER_IFACE, 'ActiveConnections')
    count = 0
    while dbus.ObjectPath(f'/org/freedesktop/NetworkManager/ActiveConnection/{count}') in active:
        count += 1
    return dbus.ObjectPath(stock.AddActiveConnection(
        self, [], connection, '/', str(count), dbus.UInt32(ACTIVATING)))


def deactivate_connection(self, path):
    if path not in self.Get(stock.MANAGER_IFACE, 'ActiveConnections'):
        raise dbus.exceptions.DBusException(
            'The connection was not active.',
            name='org.freedesktop.NetworkManager.ConnectionNotActive')
    SetActiveConnectionState(self, path, DEACTIVATING)


def load(mock, parameters):
    stock.load(mock, parameters)
    manager = dbusmock.get_object(stock.MANAGER_OBJ)
    manager.activate_connection = activate_connection
    manager.deactivate_connection = deactivate_connection
    manager.activation_failure = None
    settings = dbusmock.get_object(stock.SETTINGS_OBJ)
    settings.refuse_authorization = False
    settings.add_connection = add_connection
    settings.AddMethods(stock.SETTINGS_IFACE, [
        ('AddConnection', 'a{sa{sv}}', 'o', 'ret = self.add_connection(self, args[0])'),
    ])


@dbus.service.method(MOCK_IFACE, in_signature='b', out_signature='')
def SetAuthorizationRefused(_self, refused):
    '''Whether polkit refuses every change of the settings from now on.'''
    dbusmock.get_object(stock.SETTINGS_OBJ).refuse_authorization = bool(refused)


@dbus.service.method(MOCK_IFACE, in_signature='ss', out_signature='')
def SetActivationFailure(_self, name, message):
    '''Fails every activation from now on with the error `name` and `message`; an empty name
    lets activations succeed again.'''
    dbusmock.get_object(stock.MANAGER_OBJ).activation_failure = (name, message) if name else None


@dbus.service.method(MOCK_IFACE, in_signature='ou', out_signature='')
def SetActiveConnectionState(_self, path, state):
    '''Moves an active connection to `state`; a deactivated one goes away, as in NetworkManager.'''
    active = dbusmock.get_object(path)
    active.Set(stock.ACTIVE_CONNECTION_IFACE, 'State', dbus.UInt32(state))
    active.EmitSignal(stock.ACTIVE_CONNECTION_IFACE, 'StateChanged', 'uu',
                      [dbus.UInt32(state), dbus.UInt32(0)])
    if state != DEACTIVATED:
        return
    manager = dbusmock.get_object(stock.MANAGER_OBJ)
    remaining = [p for p in manager.Get(stock.MANAGER_IFACE, 'ActiveConnections') if p != path]
    manager.Set(stock.MANAGER_IFACE, 'ActiveConnections', dbus.Array(remaining, signature='o'))
    manager.object_manager_emit_removed(path)
    manager.RemoveObject(path)
