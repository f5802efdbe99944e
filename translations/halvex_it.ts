<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Sei connesso.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Disconnessione…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Ricerca del server più veloce…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Consenti l&apos;accesso VPN per continuare…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Connessione a %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Protezione della connessione…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Non sei protetto.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>POSIZIONE ATTUALE</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Seleziona una posizione</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Tocca per scegliere un server</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Connessione scaduta. Riprova.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Impossibile raggiungere la rete.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Nessuna rete ancora disponibile. Trascina verso il basso per aggiornare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Impossibile stabilire la connessione. Riprova.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Consenti l&apos;accesso VPN a Halvex VPN per connetterti.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Scegli prima una rete.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>Al momento non è possibile raggiungere un nodo VPN. Riprova.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>Il servizio VPN è temporaneamente non disponibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Per connetterti, consenti l&apos;accesso VPN a Halvex VPN nella richiesta di autorizzazione.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>La connessione è scaduta. Riprova.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Sembra che tu sia offline. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager non è in esecuzione. Halvex VPN richiede NetworkManager con supporto per WireGuard per connettersi.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager non è riuscito a leggere la configurazione VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager non è riuscito a salvare la configurazione VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager non è riuscito a rimuovere la configurazione VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager non è riuscito ad avviare il tunnel: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager non è riuscito ad arrestare il tunnel: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Vuoi uscire dall&apos;account?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Dovrai accedere di nuovo per connetterti.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Rimuovere il dispositivo?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Aggiungi email</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Accesso con %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Il tuo account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Nessun dispositivo ha ancora effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Rimuovi %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Attivo %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Eliminare l&apos;account?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Accedi o crea un account</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Stai usando Halvex VPN come ospite</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; verrà rimosso dall&apos;elenco dei dispositivi del tuo account. L&apos;accesso su quel dispositivo resterà attivo finché non esci anche lì.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Il tuo account e tutti i suoi dispositivi verranno eliminati definitivamente. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Accedi per mantenere il tuo account su tutti i tuoi dispositivi e dopo aver reinstallato l&apos;app.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Il nome visualizzato è il modo in cui appari nell&apos;app. Personalizzalo.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Aggiungi email</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Aggiungi un&apos;email per poter sempre recuperare questo account e vederlo su tutti i dispositivi.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Inserisci il codice a 6 cifre che abbiamo inviato a %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Verifica e aggiungi</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Usa un&apos;altra email</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Inserisci il codice che ti abbiamo inviato via email</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Proteggi la tua connessione con un tocco</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Verifica e accedi</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Continuando, accetti i Termini e l&apos;Informativa sulla privacy.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Continua senza account</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Scegli la tua lingua</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Puoi cambiarla in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>RETI DISPONIBILI</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ paesi</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Ricerca delle reti…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Nessuna rete disponibile</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Caricamento di altre reti…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Comprimi %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Espandi %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERENZE</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Lingua di visualizzazione dell&apos;app</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Aspetto predefinito dell&apos;app</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Reti mostrate nell&apos;elenco</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Resta protetto quando cambia la rete</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Apri al login</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Apri Halvex VPN automaticamente quando accedi</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFORMAZIONI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Ripristina preferenze</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Consenti l&apos;accesso VPN</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Il tuo sistema ha bisogno della tua autorizzazione per aggiungere una configurazione VPN. Ti verrà chiesto una sola volta.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Tocca Consenti nella prossima richiesta.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Richiesta in corso…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Consenti accesso VPN</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>«%@» vorrebbe aggiungere configurazioni VPN</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>Tutta l&apos;attività di rete di questo computer può essere filtrata o monitorata durante l&apos;uso di una VPN.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Non consentire</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Scegli una posizione per iniziare</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Sicuro • Privato • Veloce</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Connessione rapida</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>CONNESSIONE RAPIDA</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Apri app</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Trasmissione della transazione</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Scambio delle chiavi</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>Ricerca della rete P2P</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Generazione delle chiavi</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Scansione dei nodi</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Protezione del tunnel</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Selezione del peer</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Firma della transazione di sessione</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Verifica del nodo</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>In attesa di conferma</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Ultimo aggiornamento: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 giugno 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Impegno no-log</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Informazioni elaborate sul tuo dispositivo</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Metadati di rete</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Privacy dei minori</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>Il servizio</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Uso consentito</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Nessuna garanzia</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Limitazione di responsabilità</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Modifiche ai presenti termini</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aiuto e supporto</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Come connettersi</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Scegliere una rete</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Riconnessione automatica</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Hai ancora bisogno di aiuto?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN si basa sulla rete decentralizzata Corvane. Il nostro servizio è progettato in modo che la tua attività di navigazione non venga mai registrata, conservata o venduta. Questa informativa spiega in modo semplice cosa raccoglie l&apos;app e cosa no.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Non registriamo i siti web che visiti, i contenuti che trasferisci, le tue query DNS, gli indirizzi IP che ti vengono assegnati né l&apos;utilizzo di banda associato alla tua identità. I tunnel VPN collegano direttamente il tuo dispositivo a nodi Corvane gestiti in modo indipendente.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>La tua coppia di chiavi WireGuard viene generata e conservata sul tuo dispositivo. La chiave privata non lo lascia mai; solo la chiave pubblica viene inviata a un nodo per configurare il tunnel crittografato.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Per aprire una sessione, la rete decentralizzata elabora solo i dati tecnici minimi necessari per instradare la connessione, come l&apos;indirizzo di un nodo e un identificatore di sessione. Il protocollo Corvane gestisce questi dati on-chain e non vengono utilizzati per profilarti.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>L&apos;app non contiene kit pubblicitari o di tracciamento di terze parti. La diagnostica su arresti anomali o prestazioni che scegli di condividere tramite iOS viene resa anonima da Apple e non contiene dati di navigazione.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>Il servizio non è rivolto ai minori di 13 anni e non raccogliamo consapevolmente informazioni personali che li riguardano.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Potremmo aggiornare questa informativa man mano che l&apos;app si evolve. Le modifiche rilevanti saranno indicate dalla data dell&apos;ultimo aggiornamento in cima a questa pagina.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Per domande sulla privacy, scrivici a privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Utilizzando Halvex VPN accetti i presenti Termini di servizio. Ti invitiamo a leggerli con attenzione.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN offre l&apos;accesso alla rete VPN decentralizzata Corvane, i cui nodi sono gestiti da soggetti indipendenti. Forniamo l&apos;applicazione client e l&apos;orchestrazione delle connessioni, ma non controlliamo i singoli nodi e non garantiamo la disponibilità, la velocità o l&apos;operatività di alcun nodo.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Ti impegni a non utilizzare il servizio per scopi illeciti, per violare i diritti altrui, per diffondere malware o per tentare di disturbare la rete o altri utenti. Sei responsabile del rispetto delle leggi della tua giurisdizione.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>Il servizio è fornito così com&apos;è e in base alla disponibilità, senza garanzie di alcun tipo, espresse o implicite, incluse le garanzie di idoneità a uno scopo specifico e di non violazione.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>Nella misura massima consentita dalla legge, non siamo responsabili di danni indiretti, incidentali o consequenziali derivanti dal tuo utilizzo del servizio.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Potremmo rivedere periodicamente questi termini. Continuando a usare l&apos;app dopo l&apos;entrata in vigore di una modifica, accetti i termini aggiornati.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Per domande su questi termini, scrivi a support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Tocca una rete qualsiasi nell&apos;elenco delle reti disponibili per connetterti subito. Il banner di stato in alto diventa verde e mostra Protetto quando il tuo traffico è crittografato. Per disconnetterti, tocca di nuovo la stessa rete oppure tocca Disconnetti nell&apos;intestazione.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Le reti indicate come offline non possono accettare connessioni. Le reti online sono elencate per prime e puoi filtrare le reti per protocollo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Attiva Riconnessione automatica nelle Impostazioni e la VPN si ristabilirà automaticamente quando il dispositivo passa dal Wi-Fi alla rete cellulare e viceversa.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Scrivici a support@halvex.app e ti risponderemo.</translation>
    </message>
</context>
</TS>
