<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Estás conectado.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Desconectando…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Buscando el servidor más rápido…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Permite el acceso VPN para continuar…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Conectando a %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Protegiendo la conexión…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>No estás protegido.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>UBICACIÓN ACTUAL</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Selecciona una ubicación</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Toca para elegir un servidor</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Se agotó el tiempo de conexión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>No se puede acceder a la red.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Aún no hay redes disponibles. Desliza hacia abajo para actualizar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>No se pudo establecer la conexión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Permite el acceso VPN a Halvex VPN para conectarte.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Primero elige una red.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>No se pudo contactar con ningún nodo VPN en este momento. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>El servicio VPN no está disponible temporalmente. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Para conectarte, permite el acceso VPN a Halvex VPN en la solicitud de permiso.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>Se agotó el tiempo de espera de la conexión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Parece que no tienes conexión. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager no se está ejecutando. Halvex VPN necesita NetworkManager con compatibilidad con WireGuard para conectarse.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager no pudo leer la configuración de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager no pudo guardar la configuración de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager no pudo eliminar la configuración de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager no pudo iniciar el túnel: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager no pudo detener el túnel: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>¿Cerrar sesión?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Tendrás que volver a iniciar sesión para conectarte.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>¿Eliminar el dispositivo?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Añadir correo</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Sesión iniciada con %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Tu cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Aún no hay dispositivos con sesión iniciada.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Eliminar %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Activo %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>¿Eliminar la cuenta?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Iniciar sesión o crear cuenta</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Estás usando Halvex VPN como invitado</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; se eliminará de la lista de dispositivos de tu cuenta. Seguirá con la sesión iniciada hasta que también cierres sesión en ese dispositivo.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Tu cuenta y todos sus dispositivos se eliminarán de forma permanente. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Inicia sesión para conservar tu cuenta en todos tus dispositivos y después de reinstalar la app.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Tu nombre visible es como apareces en la app. Hazlo tuyo.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Añadir correo electrónico</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Añade un correo electrónico para poder recuperar siempre esta cuenta y verla en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Introduce el código de 6 dígitos que enviamos a %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Verificar y añadir</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Usar otro correo</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Introduce el código que te enviamos por correo</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Protege tu conexión con un solo toque</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Verificar e iniciar sesión</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Al continuar, aceptas nuestros Términos y la Política de privacidad.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Continuar sin cuenta</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Elige tu idioma</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Puedes cambiarlo en cualquier momento en Ajustes.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>REDES DISPONIBLES</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ países</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Buscando redes…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>No hay redes disponibles</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Cargando más…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Contraer %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Expandir %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENCIAS</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Idioma en el que se muestra la app</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Aspecto predeterminado de la app</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Redes que se muestran en la lista</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Mantente protegido cuando cambie tu red</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>ESCRITORIO</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Abrir Halvex VPN automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Restablecer preferencias</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Permite el acceso VPN</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Tu sistema necesita tu permiso para añadir una configuración VPN. Solo se te preguntará una vez.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Toca Permitir en el siguiente aviso.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Solicitando…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Permitir acceso VPN</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>«%@» quiere añadir configuraciones de VPN</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>Toda la actividad de red de este ordenador puede filtrarse o supervisarse mientras se usa una VPN.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Elige una ubicación para empezar</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Seguro • Privado • Rápido</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Conexión rápida</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>CONEXIÓN RÁPIDA</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Abrir app</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Transmitiendo la transacción</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Intercambiando claves</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>Buscando la red P2P</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Generando claves</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Analizando nodos</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Protegiendo tu túnel</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Seleccionando un par</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Firmando la transacción de sesión</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Verificando el nodo</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>Esperando confirmación</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Última actualización: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 de junio de 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Compromiso de cero registros</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Información procesada en tu dispositivo</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Metadatos de red</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Privacidad de los menores</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>El servicio</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Uso aceptable</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Sin garantía</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Limitación de responsabilidad</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Cambios en estos términos</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Cómo conectarte</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Elegir una red</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Reconexión automática</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>¿Aún necesitas ayuda?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN se basa en la red descentralizada Corvane. Nuestro servicio está diseñado para que tu actividad de navegación nunca se registre, se almacene ni se venda. Esta política explica con claridad qué recopila la app y qué no.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>No guardamos registros de los sitios web que visitas, el contenido que transfieres, tus consultas DNS, las direcciones IP que se te asignan ni el uso de ancho de banda vinculado a tu identidad. Los túneles VPN van directamente de tu dispositivo a nodos de Corvane operados de forma independiente.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>Tu par de claves de WireGuard se genera y se guarda en tu dispositivo. La clave privada nunca sale de él; solo se envía la clave pública a un nodo para establecer el túnel cifrado.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Para abrir una sesión, la red descentralizada procesa solo los datos técnicos mínimos necesarios para enrutar tu conexión, como la dirección de un nodo y un identificador de sesión. El protocolo Corvane gestiona estos datos en la cadena de bloques y no se utilizan para elaborar tu perfil.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>La app no contiene kits de publicidad ni de seguimiento de terceros. Los diagnósticos de fallos o de rendimiento que decidas compartir a través de iOS son anonimizados por Apple y no contienen datos de navegación.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>El servicio no está dirigido a menores de 13 años y no recopilamos conscientemente información personal de ellos.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Podemos actualizar esta política a medida que la app evolucione. Los cambios importantes se reflejarán en la fecha de última actualización que aparece al principio de esta página.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Si tienes preguntas sobre privacidad, escríbenos a privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Al usar Halvex VPN, aceptas estos Términos del servicio. Léelos con atención.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN da acceso a la red VPN descentralizada Corvane, cuyos nodos gestionan terceros independientes. Nosotros proporcionamos la aplicación cliente y la orquestación de las conexiones, pero no controlamos ningún nodo concreto ni garantizamos la disponibilidad, la velocidad o el tiempo de actividad de ningún nodo.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Te comprometes a no usar el servicio con fines ilícitos, para infringir los derechos de otras personas, para distribuir malware ni para intentar perturbar la red o a otros usuarios. Eres responsable de cumplir las leyes de tu jurisdicción.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>El servicio se ofrece tal cual y según disponibilidad, sin garantías de ningún tipo, expresas o implícitas, incluidas las de idoneidad para un fin determinado y de no infracción.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>En la máxima medida permitida por la ley, no somos responsables de ningún daño indirecto, incidental o consecuente derivado del uso que hagas del servicio.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Podemos revisar estos términos periódicamente. Si sigues usando la app después de que un cambio entre en vigor, aceptas los términos revisados.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Si tienes preguntas sobre estos términos, escríbenos a support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Toca cualquier red de la lista de redes disponibles para conectarte al instante. El banner de estado de la parte superior se vuelve verde y muestra Protegido en cuanto tu tráfico está cifrado. Para desconectarte, vuelve a tocar la misma red o toca Desconectar en la cabecera.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Las redes que aparecen sin conexión no pueden aceptar conexiones. Las redes en línea aparecen primero, y puedes filtrar las redes por protocolo en Ajustes.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Activa Reconexión automática en Ajustes y la VPN se restablecerá automáticamente cuando tu dispositivo cambie entre Wi-Fi y datos móviles.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Escríbenos a support@halvex.app y te responderemos.</translation>
    </message>
</context>
</TS>
