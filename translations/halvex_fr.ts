<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Vous êtes connecté.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Recherche du serveur le plus rapide…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Autorisez l&apos;accès VPN pour continuer…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Connexion à %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Sécurisation de la connexion…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Vous n&apos;êtes pas protégé.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>EMPLACEMENT ACTUEL</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Sélectionnez un emplacement</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Touchez pour choisir un serveur</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Délai de connexion dépassé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Impossible d&apos;accéder au réseau.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Aucun réseau disponible pour le moment. Tirez vers le bas pour actualiser.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Impossible d&apos;établir la connexion. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Autorisez l&apos;accès VPN pour Halvex VPN afin de vous connecter.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Choisissez d&apos;abord un réseau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>Impossible de joindre un nœud VPN pour le moment. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>Le service VPN est temporairement indisponible. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Pour vous connecter, autorisez l&apos;accès VPN pour Halvex VPN dans la demande d&apos;autorisation.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>La connexion a expiré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Vous semblez être hors ligne. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager n&apos;est pas en cours d&apos;exécution. Halvex VPN a besoin de NetworkManager avec la prise en charge de WireGuard pour se connecter.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager n&apos;a pas pu lire la configuration VPN : %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager n&apos;a pas pu enregistrer la configuration VPN : %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager n&apos;a pas pu supprimer la configuration VPN : %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager n&apos;a pas pu démarrer le tunnel : %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager n&apos;a pas pu arrêter le tunnel : %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Se déconnecter ?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Vous devrez vous reconnecter à votre compte pour utiliser le VPN.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Retirer l&apos;appareil ?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Ajouter un e-mail</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Connecté avec %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Aucun appareil connecté pour le moment.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Retirer %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Actif %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Supprimer le compte ?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Se connecter ou créer un compte</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Vous utilisez Halvex VPN en tant qu&apos;invité</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; sera retiré de la liste des appareils de votre compte. Il restera connecté jusqu&apos;à ce que vous vous déconnectiez aussi sur cet appareil.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Votre compte et tous ses appareils seront définitivement supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Connectez-vous pour conserver votre compte sur tous vos appareils, même après avoir réinstallé l&apos;app.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Votre nom d&apos;affichage est celui qui apparaît dans l&apos;app. Personnalisez-le.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Ajouter un e-mail</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Ajoutez une adresse e-mail pour toujours pouvoir récupérer ce compte et le retrouver sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Saisissez le code à 6 chiffres envoyé à %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Vérifier et ajouter</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Utiliser une autre adresse e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>vous@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Saisissez le code reçu par e-mail</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Sécurisez votre connexion d&apos;un simple geste</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Vérifier et se connecter</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>En continuant, vous acceptez nos Conditions d&apos;utilisation et notre Politique de confidentialité.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Continuer sans compte</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Choisissez votre langue</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Vous pouvez la modifier à tout moment dans les Réglages.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>RÉSEAUX DISPONIBLES</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ pays</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Recherche des réseaux…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Aucun réseau disponible</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Chargement de la suite…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Réduire %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Développer %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PRÉFÉRENCES</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Langue d&apos;affichage de l&apos;app</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Apparence par défaut de l&apos;app</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Réseaux affichés dans la liste</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Restez protégé lorsque votre réseau change</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>BUREAU</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Ouvrir Halvex VPN automatiquement à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Réinitialiser les préférences</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Autorisez l&apos;accès VPN</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Votre système a besoin de votre autorisation pour ajouter une configuration VPN. Elle ne vous sera demandée qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Touchez Autoriser dans la prochaine demande.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Demande en cours…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Autoriser l&apos;accès VPN</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>« %@ » souhaite ajouter des configurations VPN</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>Toute l&apos;activité réseau de cet ordinateur peut être filtrée ou surveillée lors de l&apos;utilisation d&apos;un VPN.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Choisissez un emplacement pour commencer</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Sécurisé • Privé • Rapide</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Connexion rapide</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>CONNEXION RAPIDE</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Ouvrir l&apos;app</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Diffusion de la transaction</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Échange des clés</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>Recherche du réseau P2P</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Génération des clés</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Analyse des nœuds</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Sécurisation du tunnel</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Sélection d&apos;un pair</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Signature de la transaction de session</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Vérification du nœud</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>En attente de confirmation</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Dernière mise à jour : %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 juin 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Engagement zéro journal</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Informations traitées sur votre appareil</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Métadonnées réseau</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Confidentialité des enfants</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>Le service</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Utilisation acceptable</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Absence de garantie</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Limitation de responsabilité</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Modifications des présentes conditions</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Choisir un réseau</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Reconnexion automatique</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Besoin d&apos;aide supplémentaire ?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN repose sur le réseau décentralisé Corvane. Notre service est conçu pour que votre activité de navigation ne soit jamais enregistrée, stockée ni vendue. Cette politique explique simplement ce que l&apos;application collecte et ce qu&apos;elle ne collecte pas.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Nous ne conservons aucun journal des sites web que vous visitez, des contenus que vous transférez, de vos requêtes DNS, des adresses IP qui vous sont attribuées ni de l&apos;utilisation de bande passante liée à votre identité. Les tunnels VPN relient directement votre appareil à des nœuds Corvane exploités de manière indépendante.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>Votre paire de clés WireGuard est générée et stockée sur votre appareil. La clé privée ne le quitte jamais ; seule la clé publique est envoyée à un nœud pour établir le tunnel chiffré.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Pour ouvrir une session, le réseau décentralisé ne traite que les données techniques minimales nécessaires pour acheminer votre connexion, comme l&apos;adresse d&apos;un nœud et un identifiant de session. Le protocole Corvane traite ces données on-chain, et elles ne servent pas à établir votre profil.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>L&apos;application ne contient aucun kit publicitaire ni de suivi provenant de tiers. Les diagnostics de plantage ou de performances que vous choisissez de partager via iOS sont anonymisés par Apple et ne contiennent aucune donnée de navigation.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>Le service ne s&apos;adresse pas aux enfants de moins de 13 ans, et nous ne collectons pas sciemment d&apos;informations personnelles les concernant.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Cette politique peut évoluer avec l&apos;application. Toute modification importante se reflétera dans la date de dernière mise à jour, en haut de cette page.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Pour toute question relative à la confidentialité, écrivez-nous à privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>En utilisant Halvex VPN, vous acceptez les présentes Conditions d&apos;utilisation. Veuillez les lire attentivement.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN donne accès au réseau VPN décentralisé Corvane, dont les nœuds sont exploités par des tiers indépendants. Nous fournissons l&apos;application cliente et l&apos;orchestration des connexions, mais nous ne contrôlons aucun nœud en particulier et ne garantissons ni la disponibilité, ni la vitesse, ni le temps de fonctionnement d&apos;aucun nœud.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Vous vous engagez à ne pas utiliser le service à des fins illégales, pour porter atteinte aux droits d&apos;autrui, pour diffuser des logiciels malveillants ou pour tenter de perturber le réseau ou d&apos;autres utilisateurs. Il vous incombe de respecter les lois de votre juridiction.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>Le service est fourni « en l&apos;état » et « selon disponibilité », sans garantie d&apos;aucune sorte, expresse ou implicite, y compris les garanties d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>Dans toute la mesure permise par la loi, nous ne sommes pas responsables des dommages indirects, accessoires ou consécutifs résultant de votre utilisation du service.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Nous pouvons réviser ces conditions de temps à autre. En continuant d&apos;utiliser l&apos;application après l&apos;entrée en vigueur d&apos;une modification, vous acceptez les conditions révisées.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Pour toute question sur ces conditions, écrivez à support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Touchez n&apos;importe quel réseau dans la liste des réseaux disponibles pour vous connecter immédiatement. Le bandeau d&apos;état en haut devient vert et affiche Protégé dès que votre trafic est chiffré. Pour vous déconnecter, touchez à nouveau le même réseau ou touchez Déconnecter dans l&apos;en-tête.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Les réseaux indiqués hors ligne ne peuvent pas accepter de connexions. Les réseaux en ligne apparaissent en premier, et vous pouvez filtrer les réseaux par protocole dans les Réglages.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Activez Reconnexion automatique dans les Réglages : le VPN se rétablira automatiquement lorsque votre appareil passe du Wi-Fi au réseau cellulaire, et inversement.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Écrivez-nous à support@halvex.app et nous vous répondrons.</translation>
    </message>
</context>
</TS>
