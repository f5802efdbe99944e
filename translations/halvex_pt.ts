<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Está ligado.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>A desligar…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>A procurar o servidor mais rápido…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Permita o acesso VPN para continuar…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>A ligar a %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>A proteger a ligação…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Não está protegido.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>LOCALIZAÇÃO ATUAL</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Selecione uma localização</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Toque para escolher um servidor</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>A ligação expirou. Tente novamente.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Não foi possível aceder à rede.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Ainda não há redes disponíveis. Puxe para baixo para atualizar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Não foi possível estabelecer a ligação. Tente novamente.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Permita o acesso VPN ao Halvex VPN para se ligar.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Escolha primeiro uma rede.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>De momento, não foi possível contactar um nó VPN. Tente novamente.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>O serviço VPN está temporariamente indisponível. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Para se ligar, permita o acesso VPN ao Halvex VPN no pedido de autorização.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>A ligação excedeu o tempo limite. Tente novamente.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Parece estar offline. Verifique a sua ligação e tente novamente.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>O NetworkManager não está em execução. O Halvex VPN precisa do NetworkManager com suporte para WireGuard para se ligar.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>O NetworkManager não conseguiu ler a configuração de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>O NetworkManager não conseguiu guardar a configuração de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>O NetworkManager não conseguiu remover a configuração de VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>O NetworkManager não conseguiu iniciar o túnel: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>O NetworkManager não conseguiu parar o túnel: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Terminar sessão?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Terá de iniciar sessão novamente para se ligar.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Remover o dispositivo?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Adicionar e-mail</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Sessão iniciada com %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>A sua conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Ainda não há dispositivos com sessão iniciada.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Remover %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Ativo %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar conta</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Eliminar a conta?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Iniciar sessão ou criar conta</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Está a usar o Halvex VPN como convidado</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; será removido da lista de dispositivos da sua conta. A sessão nesse dispositivo mantém-se iniciada até que também a termine lá.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>A sua conta e todos os dispositivos associados serão eliminados permanentemente. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Inicie sessão para manter a sua conta em todos os seus dispositivos e depois de reinstalar a app.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>O seu nome de apresentação é a forma como aparece na app. Personalize-o.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de apresentação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Adicionar e-mail</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Adicione um e-mail para poder recuperar sempre esta conta e vê-la em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Introduza o código de 6 dígitos que enviámos para %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Verificar e adicionar</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Usar outro e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>nome@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Introduza o código que lhe enviámos por e-mail</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Proteja a sua ligação com um só toque</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Verificar e iniciar sessão</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Ao continuar, aceita os nossos Termos e a Política de Privacidade.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Continuar sem conta</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Escolha o seu idioma</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Pode alterar isto a qualquer momento nas Definições.</translation>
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
        <translation>REDES DISPONÍVEIS</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@ países</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>A procurar redes…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Não há redes disponíveis</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>A carregar mais…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Recolher %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Expandir %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PREFERÊNCIAS</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Idioma de apresentação da app</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Aspeto predefinido da app</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Redes apresentadas na lista</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Mantenha-se protegido quando a rede mudar</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>COMPUTADOR</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Abrir o Halvex VPN automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>SOBRE</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Repor preferências</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Permita o acesso VPN</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>O seu sistema precisa da sua autorização para adicionar uma configuração VPN. Só lhe será pedido uma vez.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Toque em Permitir no próximo pedido.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>A pedir…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Permitir acesso VPN</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>«%@» pretende adicionar configurações de VPN</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>Toda a atividade de rede deste computador pode ser filtrada ou monitorizada durante a utilização de uma VPN.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Não permitir</translation>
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
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Escolha uma localização para começar</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Seguro • Privado • Rápido</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Ligação rápida</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>LIGAÇÃO RÁPIDA</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Abrir app</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>A difundir a transação</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>A trocar chaves</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>A procurar a rede P2P</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>A gerar chaves</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>A analisar nós</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>A proteger o seu túnel</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>A selecionar um par</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>A assinar a transação da sessão</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>A verificar o nó</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>A aguardar confirmação</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Última atualização: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 de junho de 2026</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Compromisso de ausência de registos</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Informações processadas no seu dispositivo</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Metadados de rede</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Privacidade das crianças</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>O serviço</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Utilização aceitável</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Sem garantia</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Limitação de responsabilidade</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Alterações a estes termos</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ajuda e suporte</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Como se ligar</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Escolher uma rede</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Religação automática</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Ainda precisa de ajuda?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>O Halvex VPN assenta na rede descentralizada Corvane. O nosso serviço foi concebido para que a sua atividade de navegação nunca seja registada, armazenada ou vendida. Esta política explica, de forma simples, o que a app recolhe e o que não recolhe.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Não mantemos registos dos sites que visita, dos conteúdos que transfere, das suas consultas DNS, dos endereços IP que lhe são atribuídos nem da utilização de largura de banda associada à sua identidade. Os túneis VPN ligam diretamente o seu dispositivo a nós Corvane operados de forma independente.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>O seu par de chaves WireGuard é gerado e guardado no seu dispositivo. A chave privada nunca sai dele; apenas a chave pública é enviada a um nó, para estabelecer o túnel encriptado.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Para abrir uma sessão, a rede descentralizada processa apenas os dados técnicos mínimos necessários para encaminhar a sua ligação, como o endereço de um nó e um identificador de sessão. O protocolo Corvane trata estes dados on-chain, e não são utilizados para traçar o seu perfil.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>A app não contém kits de publicidade nem de rastreio de terceiros. Os diagnósticos de falhas ou de desempenho que optar por partilhar através do iOS são anonimizados pela Apple e não contêm dados de navegação.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>O serviço não se destina a crianças com menos de 13 anos e não recolhemos intencionalmente informações pessoais de crianças.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Podemos atualizar esta política à medida que a app evolui. As alterações relevantes serão refletidas na data da última atualização, no topo desta página.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Se tiver dúvidas sobre privacidade, contacte-nos através de privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Ao utilizar o Halvex VPN, aceita estes Termos de Serviço. Leia-os com atenção.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>O Halvex VPN dá acesso à rede VPN descentralizada Corvane, cujos nós são operados por entidades independentes. Fornecemos a aplicação cliente e a orquestração das ligações, mas não controlamos nenhum nó individual nem garantimos a disponibilidade, a velocidade ou o tempo de atividade de qualquer nó.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Compromete-se a não utilizar o serviço para fins ilícitos, para violar os direitos de terceiros, para distribuir malware nem para tentar perturbar a rede ou outros utilizadores. É responsável por cumprir as leis da sua jurisdição.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>O serviço é fornecido tal como está e consoante a disponibilidade, sem garantias de qualquer tipo, expressas ou implícitas, incluindo garantias de adequação a um fim específico e de não violação de direitos.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>Na máxima medida permitida por lei, não somos responsáveis por quaisquer danos indiretos, acidentais ou consequenciais resultantes da sua utilização do serviço.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Podemos rever estes termos periodicamente. Ao continuar a utilizar a app depois de uma alteração entrar em vigor, aceita os termos revistos.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>As questões sobre estes termos podem ser enviadas para support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Toque em qualquer rede da lista de redes disponíveis para se ligar de imediato. A faixa de estado no topo fica verde e mostra Protegido assim que o seu tráfego estiver encriptado. Para desligar, toque novamente na mesma rede ou em Desligar no cabeçalho.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>As redes apresentadas como offline não podem aceitar ligações. As redes online aparecem primeiro e pode filtrar as redes por protocolo nas Definições.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Ative a Religação automática nas Definições e a VPN restabelece-se automaticamente quando o seu dispositivo alternar entre Wi-Fi e dados móveis.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Escreva-nos para support@halvex.app e entraremos em contacto consigo.</translation>
    </message>
</context>
</TS>
