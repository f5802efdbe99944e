<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Du bist verbunden.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Verbindung wird getrennt…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Schnellster Server wird gesucht…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Erlaube den VPN-Zugriff, um fortzufahren…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Verbinden mit %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Verbindung wird gesichert…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Du bist ungeschützt.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>AKTUELLER STANDORT</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Standort auswählen</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Tippe, um einen Server zu wählen</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Zeitüberschreitung der Verbindung. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Das Netzwerk ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Noch keine Netzwerke verfügbar. Ziehe nach unten, um zu aktualisieren.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Die Verbindung konnte nicht hergestellt werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Erlaube Halvex VPN den VPN-Zugriff, um eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Wähle zuerst ein Netzwerk.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>Derzeit ist kein VPN-Knoten erreichbar. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>Der VPN-Dienst ist vorübergehend nicht verfügbar. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Erlaube Halvex VPN in der Berechtigungsabfrage den VPN-Zugriff, um eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>Die Verbindung hat das Zeitlimit überschritten. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Du scheinst offline zu sein. Überprüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager läuft nicht. Halvex VPN benötigt NetworkManager mit WireGuard-Unterstützung, um eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager konnte die VPN-Konfiguration nicht lesen: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager konnte die VPN-Konfiguration nicht speichern: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager konnte die VPN-Konfiguration nicht entfernen: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager konnte den Tunnel nicht starten: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager konnte den Tunnel nicht beenden: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Abmelden?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Du musst dich erneut anmelden, um eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Gerät entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Angemeldet mit %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Dein Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Noch keine Geräte angemeldet.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>%@ entfernen</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Aktiv %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Konto löschen?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Anmelden oder Konto erstellen</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Du nutzt Halvex VPN als Gast</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; wird aus der Geräteliste deines Kontos entfernt. Das Gerät bleibt angemeldet, bis du dich auch dort abmeldest.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Dein Konto und alle zugehörigen Geräte werden dauerhaft gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Melde dich an, um dein Konto auf all deinen Geräten und nach einer Neuinstallation der App zu behalten.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Mit deinem Anzeigenamen erscheinst du in der App. Gestalte ihn ganz nach deinem Geschmack.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Füge eine E-Mail-Adresse hinzu, damit du dieses Konto jederzeit wiederherstellen und auf all deinen Geräten sehen kannst.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Gib den 6-stelligen Code ein, den wir an %@ gesendet haben.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Bestätigen und hinzufügen</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Andere E-Mail-Adresse verwenden</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>du@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Gib den Code ein, den wir dir per E-Mail geschickt haben</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Sichere deine Verbindung mit einem Tippen</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Bestätigen und anmelden</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Wenn du fortfährst, stimmst du unseren Nutzungsbedingungen und der Datenschutzerklärung zu.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Ohne Konto fortfahren</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Wähle deine Sprache</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Du kannst das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>VERFÜGBARE NETZWERKE</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ Länder</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Netzwerke werden gesucht…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Keine Netzwerke verfügbar</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Weitere werden geladen…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>%@ einklappen</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>%@ ausklappen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Anzeigesprache der App</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Standarddarstellung der App</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>In der Liste angezeigte Netzwerke</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Bleib geschützt, wenn sich dein Netzwerk ändert</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Halvex VPN bei der Anmeldung automatisch öffnen</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>VPN-Zugriff erlauben</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Dein System benötigt deine Erlaubnis, um eine VPN-Konfiguration hinzuzufügen. Du wirst nur einmal gefragt.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Tippe in der nächsten Abfrage auf „Erlauben“.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Wird angefordert…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>VPN-Zugriff erlauben</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>„%@“ möchte VPN-Konfigurationen hinzufügen</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>Alle Netzwerkaktivitäten auf diesem Computer können bei Verwendung eines VPN gefiltert oder überwacht werden.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Wähle einen Standort, um zu beginnen</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Sicher • Privat • Schnell</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Schnellverbindung</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>SCHNELLVERBINDUNG</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Transaktion wird übertragen</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Schlüssel werden ausgetauscht</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>P2P-Netzwerk wird gesucht</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Schlüssel werden erzeugt</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Knoten werden durchsucht</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Dein Tunnel wird gesichert</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Peer wird ausgewählt</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Sitzungstransaktion wird signiert</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Knoten wird überprüft</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>Warte auf Bestätigung</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Zuletzt aktualisiert: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18. Juni 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Unser No-Logs-Versprechen</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Auf deinem Gerät verarbeitete Daten</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Netzwerk-Metadaten</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Datenschutz für Kinder</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>Der Dienst</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Zulässige Nutzung</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Keine Gewährleistung</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Haftungsbeschränkung</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Änderungen dieser Bedingungen</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Verbindung herstellen</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Automatisch neu verbinden</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Brauchst du weitere Hilfe?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN basiert auf dem dezentralen Corvane-Netzwerk. Unser Dienst ist so konzipiert, dass deine Browseraktivität niemals protokolliert, gespeichert oder verkauft wird. Diese Datenschutzerklärung erklärt in verständlichen Worten, was die App erfasst und was nicht.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Wir protokollieren weder die Websites, die du besuchst, noch die Inhalte, die du überträgst, deine DNS-Anfragen, die dir zugewiesenen IP-Adressen oder eine mit deiner Identität verknüpfte Bandbreitennutzung. VPN-Tunnel verlaufen direkt zwischen deinem Gerät und unabhängig betriebenen Corvane-Knoten.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>Dein WireGuard-Schlüsselpaar wird auf deinem Gerät erzeugt und gespeichert. Der private Schlüssel verlässt es nie; nur der öffentliche Schlüssel wird an einen Knoten gesendet, um den verschlüsselten Tunnel aufzubauen.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Um eine Sitzung zu öffnen, verarbeitet das dezentrale Netzwerk nur die technischen Mindestdaten, die zum Weiterleiten deiner Verbindung nötig sind, etwa eine Knotenadresse und eine Sitzungskennung. Das Corvane-Protokoll verarbeitet diese Daten on-chain, und sie werden nicht zur Erstellung eines Profils von dir verwendet.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>Die App enthält keine Werbe- oder Tracking-SDKs von Drittanbietern. Absturz- oder Leistungsdiagnosen, die du über iOS freigibst, werden von Apple anonymisiert und enthalten keine Browserdaten.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>Der Dienst richtet sich nicht an Kinder unter 13 Jahren, und wir erheben wissentlich keine personenbezogenen Daten von ihnen.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Wir können diese Datenschutzerklärung anpassen, wenn sich die App weiterentwickelt. Wesentliche Änderungen erkennst du am Datum der letzten Aktualisierung oben auf dieser Seite.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Bei Fragen zum Datenschutz erreichst du uns unter privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Mit der Nutzung von Halvex VPN stimmst du diesen Nutzungsbedingungen zu. Bitte lies sie sorgfältig durch.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN bietet Zugang zum dezentralen Corvane-VPN-Netzwerk, dessen Knoten von unabhängigen Parteien betrieben werden. Wir stellen die Client-App und die Steuerung der Verbindungen bereit, kontrollieren jedoch keinen einzelnen Knoten und garantieren weder Verfügbarkeit noch Geschwindigkeit oder Betriebszeit eines Knotens.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Du verpflichtest dich, den Dienst nicht für rechtswidrige Zwecke zu nutzen, nicht die Rechte anderer zu verletzen, keine Schadsoftware zu verbreiten und nicht zu versuchen, das Netzwerk oder andere Nutzer zu stören. Du bist dafür verantwortlich, die in deinem Land geltenden Gesetze einzuhalten.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>Der Dienst wird ohne Mängelgewähr und je nach Verfügbarkeit bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistungen jeglicher Art, einschließlich der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>Soweit gesetzlich zulässig, haften wir nicht für indirekte Schäden, Neben- oder Folgeschäden, die aus deiner Nutzung des Dienstes entstehen.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Wir können diese Bedingungen von Zeit zu Zeit überarbeiten. Wenn du die App nach Inkrafttreten einer Änderung weiter nutzt, akzeptierst du die überarbeiteten Bedingungen.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Fragen zu diesen Bedingungen kannst du an support@halvex.app senden.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Tippe in der Liste der verfügbaren Netzwerke auf ein beliebiges Netzwerk, um sofort eine Verbindung herzustellen. Das Statusbanner oben wird grün und zeigt „Geschützt“, sobald dein Datenverkehr verschlüsselt ist. Zum Trennen tippst du erneut auf dasselbe Netzwerk oder oben auf „Trennen“.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Als offline angezeigte Netzwerke können keine Verbindungen annehmen. Online-Netzwerke stehen ganz oben, und in den Einstellungen kannst du die Netzwerke nach Protokoll filtern.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Aktiviere „Automatisch neu verbinden“ in den Einstellungen, dann stellt sich das VPN automatisch wieder her, wenn dein Gerät zwischen WLAN und Mobilfunk wechselt.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Schreib uns an support@halvex.app – wir melden uns bei dir.</translation>
    </message>
</context>
</TS>
