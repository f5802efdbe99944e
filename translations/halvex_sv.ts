<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Du är ansluten.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Kopplar från…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Letar efter den snabbaste servern…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Tillåt VPN-åtkomst för att fortsätta…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Ansluter till %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Skyddar anslutningen…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Du är oskyddad.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>NUVARANDE PLATS</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Välj en plats</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Tryck för att välja en server</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Anslutningen tog för lång tid. Försök igen.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Det går inte att nå nätverket.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Inga nätverk är tillgängliga än. Dra nedåt för att uppdatera.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Det gick inte att upprätta anslutningen. Försök igen.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Tillåt VPN-åtkomst för Halvex VPN för att ansluta.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Välj ett nätverk först.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>Det gick inte att nå någon VPN-nod just nu. Försök igen.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>VPN-tjänsten är tillfälligt otillgänglig. Försök igen senare.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Tillåt VPN-åtkomst för Halvex VPN i behörighetsfrågan för att ansluta.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>Anslutningen överskred tidsgränsen. Försök igen.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Du verkar vara offline. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager körs inte. Halvex VPN behöver NetworkManager med stöd för WireGuard för att ansluta.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager kunde inte läsa VPN-konfigurationen: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager kunde inte spara VPN-konfigurationen: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager kunde inte ta bort VPN-konfigurationen: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager kunde inte starta tunneln: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager kunde inte stoppa tunneln: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Logga ut?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Du måste logga in igen för att ansluta.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Ta bort enheten?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Den här enheten</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Lägg till e-post</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Inloggad med %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Ditt konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Inga enheter är inloggade än.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Ta bort %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Aktiv %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Radera konto</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Radera kontot?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Logga in eller skapa konto</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Du använder Halvex VPN som gäst</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; tas bort från kontots enhetslista. Enheten förblir inloggad tills du loggar ut även på den.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Ditt konto och alla dess enheter raderas permanent. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Logga in för att behålla ditt konto på alla dina enheter och efter att du har installerat om appen.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Ditt visningsnamn är hur du syns i appen. Gör det till ditt eget.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Redigera namn</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Lägg till e-post</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Lägg till en e-postadress så att du alltid kan återställa kontot och se det på alla dina enheter.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Skicka kod</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Ange den 6-siffriga koden som vi skickade till %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Verifiera och lägg till</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Använd en annan e-postadress</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>du@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Ange koden som vi skickade till din e-post</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Skydda din anslutning med ett tryck</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-siffrig kod</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Verifiera och logga in</translation>
    </message>
    <message>
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Genom att fortsätta godkänner du våra villkor och vår integritetspolicy.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Fortsätt utan konto</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Välj ditt språk</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Du kan ändra detta när som helst i Inställningar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>TILLGÄNGLIGA NÄTVERK</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ länder</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Söker efter nätverk…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Inga nätverk tillgängliga</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Läser in fler…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Fäll ihop %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Fäll ut %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Ansluter…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>INSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Appens visningsspråk</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Appens standardutseende</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Nätverk som visas i listan</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Förbli skyddad när nätverket byts</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>SKRIVBORD</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Öppna Halvex VPN automatiskt när du loggar in</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Återställ inställningar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Tillåt VPN-åtkomst</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Ditt system behöver ditt tillstånd för att lägga till en VPN-konfiguration. Du tillfrågas bara en gång.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Tryck på Tillåt i nästa fråga.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Begär…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Tillåt VPN-åtkomst</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>”%@” vill lägga till VPN-konfigurationer</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>All nätverksaktivitet på den här datorn kan filtreras eller övervakas när VPN används.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Tillåt inte</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Skyddad</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Välj en plats för att börja</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Säker • Privat • Snabb</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Snabbanslut</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>SNABBANSLUT</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Öppna appen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Sänder transaktionen</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Utbyter nycklar</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>Söker P2P-nätverk</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Genererar nycklar</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Söker igenom noder</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Skyddar din tunnel</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Väljer peer</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Signerar sessionstransaktionen</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Verifierar noden</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>Väntar på bekräftelse</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Senast uppdaterad: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 juni 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Löfte om inga loggar</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Information som behandlas på din enhet</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Nätverksmetadata</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Barns integritet</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Ändringar</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>Tjänsten</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Godtagbar användning</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Ingen garanti</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Ansvarsbegränsning</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Ändringar av villkoren</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hjälp och support</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Ansluta</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Välja nätverk</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Återanslut automatiskt</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Behöver du mer hjälp?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN bygger på det decentraliserade nätverket Corvane. Vår tjänst är utformad så att din surfaktivitet aldrig loggas, lagras eller säljs. Den här policyn förklarar enkelt vad appen samlar in och vad den inte samlar in.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Vi loggar inte vilka webbplatser du besöker, vilket innehåll du överför, dina DNS-förfrågningar, vilka IP-adresser du tilldelas eller bandbreddsanvändning som är kopplad till din identitet. VPN-tunnlarna går direkt mellan din enhet och oberoende drivna Corvane-noder.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>Ditt WireGuard-nyckelpar skapas och lagras på din enhet. Den privata nyckeln lämnar aldrig enheten; bara den publika nyckeln skickas till en nod för att upprätta den krypterade tunneln.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>För att öppna en session behandlar det decentraliserade nätverket bara de tekniska uppgifter som minst krävs för att dirigera din anslutning, till exempel en nodadress och ett sessions-id. Corvane-protokollet hanterar detta i blockkedjan, och det används inte för att profilera dig.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>Appen innehåller inga reklam- eller spårningskit från tredje part. Krasch- eller prestandadiagnostik som du väljer att dela via iOS anonymiseras av Apple och innehåller inga surfdata.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>Tjänsten riktar sig inte till barn under 13 år, och vi samlar inte medvetet in personuppgifter från dem.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Vi kan uppdatera den här policyn i takt med att appen utvecklas. Väsentliga ändringar syns i datumet för senaste uppdatering högst upp på sidan.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Har du frågor om integritet? Kontakta oss på privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Genom att använda Halvex VPN godkänner du dessa användarvillkor. Läs dem noggrant.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN ger tillgång till det decentraliserade VPN-nätverket Corvane, vars noder drivs av oberoende parter. Vi tillhandahåller klientappen och samordningen av anslutningar, men vi kontrollerar inga enskilda noder och garanterar inte någon nods tillgänglighet, hastighet eller drifttid.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Du samtycker till att inte använda tjänsten i olagliga syften, för att göra intrång i andras rättigheter, för att sprida skadlig kod eller för att försöka störa nätverket eller andra användare. Du ansvarar för att följa lagarna i din jurisdiktion.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>Tjänsten tillhandahålls i befintligt skick och i mån av tillgänglighet, utan garantier av något slag, vare sig uttryckliga eller underförstådda, inklusive garantier om lämplighet för ett visst ändamål och om att ingen annans rätt kränks.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>I den utsträckning som lagen tillåter ansvarar vi inte för indirekta skador, oförutsedda skador eller följdskador som uppstår till följd av din användning av tjänsten.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Vi kan ändra dessa villkor då och då. Om du fortsätter att använda appen efter att en ändring har trätt i kraft godkänner du de ändrade villkoren.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Frågor om villkoren kan skickas till support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Tryck på valfritt nätverk i listan över tillgängliga nätverk för att ansluta direkt. Statusbannern högst upp blir grön och visar Skyddad när din trafik är krypterad. Koppla från genom att trycka på samma nätverk igen eller på Koppla från i sidhuvudet.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Nätverk som visas som offline kan inte ta emot anslutningar. Nätverk som är online listas först, och du kan filtrera nätverk efter protokoll i Inställningar.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Slå på Återanslut automatiskt i Inställningar så återupprättas VPN-anslutningen automatiskt när enheten växlar mellan wifi och mobildata.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Skriv till oss på support@halvex.app så hör vi av oss.</translation>
    </message>
</context>
</TS>
