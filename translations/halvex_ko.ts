<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>연결되었습니다.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>연결 해제 중…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>가장 빠른 서버를 찾는 중…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>계속하려면 VPN 접근을 허용하세요…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>%@에 연결 중…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>연결 보호 중…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>보호되지 않은 상태입니다.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>현재 위치</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>위치 선택</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>탭하여 서버 선택</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>연결 시간이 초과되었습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>네트워크에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>아직 사용 가능한 네트워크가 없습니다. 아래로 당겨 새로 고치세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>연결을 설정할 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>연결하려면 Halvex VPN의 VPN 접근을 허용하세요.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>먼저 네트워크를 선택하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>지금은 VPN 노드에 연결할 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>VPN 서비스를 일시적으로 사용할 수 없습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>연결하려면 권한 요청 창에서 Halvex VPN의 VPN 접근을 허용하세요.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>연결 시간이 초과되었습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>오프라인 상태인 것 같습니다. 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager가 실행되고 있지 않습니다. Halvex VPN에 연결하려면 WireGuard를 지원하는 NetworkManager가 필요합니다.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager가 VPN 구성을 읽지 못했습니다: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager가 VPN 구성을 저장하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager가 VPN 구성을 삭제하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager가 터널을 시작하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager가 터널을 중지하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>연결하려면 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>기기를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>이 기기</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>이메일 추가</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>로그인 방식: %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>아직 로그인한 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>%@ 제거</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>%@ 활동</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>계정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>로그인 또는 계정 만들기</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>게스트로 Halvex VPN을 사용 중입니다</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot; 기기가 계정의 기기 목록에서 제거됩니다. 해당 기기에서도 로그아웃할 때까지 로그인 상태가 유지됩니다.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>계정과 연결된 모든 기기가 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>로그인하면 모든 기기에서, 그리고 앱을 다시 설치한 후에도 계정을 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>표시 이름은 앱에서 보이는 이름입니다. 나만의 이름을 정해 보세요.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>이름 편집</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>이메일 추가</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>이메일을 추가하면 언제든지 이 계정을 복구하고 모든 기기에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>코드 보내기</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>%@ 주소로 보낸 6자리 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>확인 후 추가</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>다른 이메일 사용</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>이메일로 보낸 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>탭 한 번으로 연결을 보호하세요</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6자리 코드</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>확인 후 로그인</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>계속하면 서비스 약관 및 개인정보 처리방침에 동의하게 됩니다.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>계정 없이 계속</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>설정에서 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>사용 가능한 네트워크</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@개 국가</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>네트워크를 찾는 중…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>사용 가능한 네트워크 없음</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>더 불러오는 중…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>%@ 접기</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>%@ 펼치기</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>앱 표시 언어</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>화면 모드</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>앱의 기본 화면 모드</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>목록에 표시할 네트워크</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>네트워크가 바뀌어도 보호 유지</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>로그인하면 Halvex VPN을 자동으로 엽니다</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>환경설정 초기화</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>VPN 접근 허용</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>VPN 구성을 추가하려면 시스템의 권한이 필요합니다. 이 요청은 한 번만 표시됩니다.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>다음 요청 창에서 ‘허용’을 탭하세요.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>요청 중…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>VPN 접근 허용</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>“%@”에서 VPN 구성을 추가하려고 합니다</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>VPN을 사용하는 동안 이 컴퓨터의 모든 네트워크 활동이 필터링되거나 모니터링될 수 있습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>보호됨</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>시작하려면 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>안전 • 비공개 • 빠름</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>빠른 연결</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>빠른 연결</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>트랜잭션 전송 중</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>키 교환 중</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>P2P 네트워크 찾는 중</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>키 생성 중</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>노드 검색 중</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>터널 보호 중</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>피어 선택 중</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>세션 트랜잭션 서명 중</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>노드 확인 중</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>최종 업데이트: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>2026년 6월 18일</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>노로그 정책</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>기기에서 처리되는 정보</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>네트워크 메타데이터</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>아동의 개인정보 보호</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>변경 사항</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>문의</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>허용되는 사용</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>보증의 부인</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>책임의 제한</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>약관의 변경</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>연결하기</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>네트워크 선택</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>자동 재연결</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>도움이 더 필요하신가요?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN은 탈중앙화 네트워크인 Corvane을 기반으로 합니다. 저희 서비스는 사용자의 브라우징 활동을 절대 기록, 저장하거나 판매하지 않도록 설계되었습니다. 이 방침은 앱이 무엇을 수집하고 무엇을 수집하지 않는지 알기 쉽게 설명합니다.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>방문한 웹사이트, 전송한 콘텐츠, DNS 쿼리, 할당된 IP 주소, 사용자의 신원과 연결된 대역폭 사용량에 대한 로그를 기록하지 않습니다. VPN 터널은 사용자의 기기와 독립적으로 운영되는 Corvane 노드 사이에 직접 연결됩니다.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>WireGuard 키 쌍은 사용자의 기기에서 생성되고 저장됩니다. 개인 키는 기기 밖으로 절대 나가지 않으며, 암호화된 터널을 설정하기 위해 공개 키만 노드로 전송됩니다.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>세션을 열기 위해 탈중앙화 네트워크는 노드 주소와 세션 식별자 등 연결을 라우팅하는 데 필요한 최소한의 기술 데이터만 처리합니다. 이 데이터는 Corvane 프로토콜이 온체인에서 처리하며, 사용자 프로파일링에 사용되지 않습니다.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>앱에는 제3자 광고 또는 추적 SDK가 포함되어 있지 않습니다. iOS를 통해 공유하기로 선택한 충돌 또는 성능 진단 정보는 Apple이 익명화하며 브라우징 데이터를 포함하지 않습니다.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>본 서비스는 13세 미만 아동을 대상으로 하지 않으며, 아동의 개인정보를 고의로 수집하지 않습니다.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>앱이 발전함에 따라 이 방침이 변경될 수 있습니다. 중요한 변경 사항은 이 페이지 상단의 최종 업데이트 날짜에 반영됩니다.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>개인정보 관련 문의는 privacy@halvex.app으로 보내 주세요.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Halvex VPN을 사용하면 본 서비스 약관에 동의하는 것으로 간주됩니다. 약관을 주의 깊게 읽어 주세요.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN은 독립된 운영자가 노드를 운영하는 탈중앙화 VPN 네트워크인 Corvane에 대한 액세스를 제공합니다. 저희는 클라이언트 애플리케이션과 연결 조정 기능을 제공하지만, 개별 노드를 관리하지 않으며 어떤 노드의 가용성, 속도 또는 가동 시간도 보장하지 않습니다.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>사용자는 불법적인 목적, 타인의 권리 침해, 악성 소프트웨어 유포, 네트워크나 다른 사용자를 방해하려는 시도를 위해 서비스를 사용하지 않는 데 동의합니다. 사용자는 해당 관할 지역의 법률을 준수할 책임이 있습니다.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>본 서비스는 있는 그대로, 이용 가능한 범위 내에서 제공되며, 특정 목적에의 적합성 및 비침해에 대한 보증을 포함하여 명시적이든 묵시적이든 어떠한 종류의 보증도 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>법률이 허용하는 최대 범위 내에서, 저희는 사용자의 서비스 이용으로 인해 발생하는 간접적, 부수적 또는 결과적 손해에 대해 책임을 지지 않습니다.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>본 약관은 수시로 개정될 수 있습니다. 변경 사항이 적용된 후에도 앱을 계속 사용하면 개정된 약관에 동의하는 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>본 약관에 관한 문의는 support@halvex.app으로 보내 주세요.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>사용 가능한 네트워크 목록에서 원하는 네트워크를 탭하면 바로 연결됩니다. 트래픽이 암호화되면 상단의 상태 배너가 녹색으로 바뀌고 &apos;보호됨&apos;이 표시됩니다. 연결을 끊으려면 같은 네트워크를 다시 탭하거나 헤더에서 &apos;연결 해제&apos;를 탭하세요.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>오프라인으로 표시된 네트워크는 연결할 수 없습니다. 온라인 네트워크가 먼저 표시되며, 설정에서 프로토콜별로 네트워크를 필터링할 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>설정에서 &apos;자동 재연결&apos;을 켜면 기기가 Wi-Fi와 모바일 데이터 간에 전환될 때 VPN이 자동으로 다시 연결됩니다.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>support@halvex.app으로 문의해 주시면 답변해 드리겠습니다.</translation>
    </message>
</context>
</TS>
