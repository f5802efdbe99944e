<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>接続済みです。</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>切断中…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>最速のサーバーを検索中…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>続行するにはVPNへのアクセスを許可してください…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>%@に接続中…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>接続を保護中…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>保護されていません。</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>現在の場所</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>場所を選択</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>タップしてサーバーを選択</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>接続がタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>ネットワークに接続できません。</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>利用可能なネットワークはまだありません。下に引いて更新してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>接続を確立できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>接続するには、Halvex VPNにVPNへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>先にネットワークを選択してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>現在、VPNノードに接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>VPNサービスは一時的に利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>接続するには、許可を求めるダイアログでHalvex VPNにVPNへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>接続がタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>オフラインのようです。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager が実行されていません。Halvex VPN の接続には、WireGuard に対応した NetworkManager が必要です。</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager が VPN 構成を読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager が VPN 構成を保存できませんでした: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager が VPN 構成を削除できませんでした: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager がトンネルを開始できませんでした: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager がトンネルを停止できませんでした: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>サインアウトしますか？</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>接続するには、もう一度サインインする必要があります。</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>デバイスを削除しますか？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>このデバイス</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>メールを追加</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>%@でサインイン中</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>サインイン中のデバイスはまだありません。</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>%@を削除</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>%@にアクティブ</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>サインインまたはアカウント作成</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Halvex VPNをゲストとして利用中です</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot;はアカウントのデバイス一覧から削除されます。そのデバイスでもサインアウトするまで、サインインした状態が続きます。</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>アカウントとそのすべてのデバイスが完全に削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>サインインすると、すべてのデバイスで、またアプリを再インストールした後もアカウントを引き継げます。</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>表示名は、アプリ内で表示されるあなたの名前です。自分らしい名前にしましょう。</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>名前を編集</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>メールアドレスを追加</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>メールアドレスを追加すると、いつでもこのアカウントを復元でき、すべてのデバイスで確認できます。</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>コードを送信</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>%@に送信した6桁のコードを入力してください。</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>確認して追加</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>別のメールアドレスを使用</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>メールで送信したコードを入力してください</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>ワンタップで接続を保護</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6桁のコード</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>確認してサインイン</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>続行すると、利用規約とプライバシーポリシーに同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>アカウントなしで続行</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>設定からいつでも変更できます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>利用可能なネットワーク</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>%@か国</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>ネットワークを検索中…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>利用可能なネットワークがありません</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>さらに読み込み中…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>%@を折りたたむ</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>%@を展開</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>アプリの表示言語</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>アプリのデフォルトの外観</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>リストに表示するネットワーク</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>ネットワークが切り替わっても保護を維持</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>サインイン時にHalvex VPNを自動的に開く</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>VPNへのアクセスを許可</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>VPN構成を追加するには、システムの許可が必要です。確認は一度だけです。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>次に表示されるダイアログで「許可」をタップしてください。</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>リクエスト中…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>VPNへのアクセスを許可</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>「%@」がVPN構成の追加を求めています</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>VPNの使用中は、このコンピュータのすべてのネットワークアクティビティがフィルタリングまたは監視される可能性があります。</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保護中</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>場所を選んで開始</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>安全 • プライベート • 高速</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>クイック接続</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>クイック接続</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>アプリを開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>トランザクションを送信中</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>鍵を交換中</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>P2Pネットワークを検索中</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>鍵を生成中</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>ノードをスキャン中</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>トンネルを保護中</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>ピアを選択中</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>セッショントランザクションに署名中</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>ノードを検証中</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>承認を待機中</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>最終更新日: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>2026年6月18日</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>ノーログの約束</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>デバイス上で処理される情報</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>ネットワークのメタデータ</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>子どものプライバシー</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>本サービス</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>許容される利用</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>無保証</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>責任の制限</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>本規約の変更</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>接続のしかた</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>ネットワークの選び方</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>自動再接続</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>さらにサポートが必要ですか？</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPNは、分散型ネットワークCorvane上に構築されています。本サービスは、お客様の閲覧アクティビティを記録、保存、販売することが決してないよう設計されています。本ポリシーでは、アプリが収集する情報と収集しない情報をわかりやすくご説明します。</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>お客様が訪問したウェブサイト、転送したコンテンツ、DNSクエリ、割り当てられたIPアドレス、およびお客様の身元に結び付いた帯域幅の使用状況について、ログを記録することはありません。VPNトンネルは、お客様のデバイスと、独立して運営されているCorvaneノードとの間で直接つながります。</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>WireGuardの鍵ペアは、お客様のデバイス上で生成・保存されます。秘密鍵がデバイスの外に出ることはなく、暗号化されたトンネルを確立するために公開鍵のみがノードに送信されます。</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>セッションを開始するため、分散型ネットワークは、ノードのアドレスやセッションIDなど、接続のルーティングに必要な最小限の技術データのみを処理します。これらのデータはCorvaneプロトコルによってオンチェーンで処理され、お客様のプロファイリングに使用されることはありません。</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>本アプリには、第三者の広告SDKやトラッキングSDKは含まれていません。お客様がiOSを通じて共有を選択したクラッシュやパフォーマンスの診断データは、Appleによって匿名化され、閲覧データは含まれません。</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>本サービスは13歳未満のお子様を対象としておらず、お子様から個人情報を故意に収集することはありません。</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>本ポリシーは、アプリの進化に伴い変更されることがあります。重要な変更は、このページ上部の最終更新日に反映されます。</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>プライバシーに関するご質問は、privacy@halvex.app までお問い合わせください。</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Halvex VPNをご利用いただくことにより、本利用規約に同意したものとみなされます。内容をよくお読みください。</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPNは、独立した事業者がノードを運営する分散型VPNネットワークCorvaneへのアクセスを提供します。当社はクライアントアプリと接続の制御を提供しますが、個々のノードを管理することはなく、いかなるノードの可用性、速度、稼働時間も保証しません。</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>お客様は、違法な目的、他者の権利の侵害、マルウェアの配布、またはネットワークや他のユーザーの妨害を試みる目的で本サービスを利用しないことに同意するものとします。お客様は、ご自身の国や地域の法律を遵守する責任を負います。</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>本サービスは現状有姿かつ提供可能な範囲で提供され、特定目的への適合性および非侵害の保証を含め、明示または黙示を問わず、いかなる種類の保証もありません。</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>法律で認められる最大限の範囲において、当社は、お客様による本サービスの利用に起因する間接的、付随的、または結果的な損害について責任を負いません。</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>本規約は随時改定されることがあります。改定の発効後もアプリを引き続きご利用になった場合、改定後の規約に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>本規約に関するご質問は、support@halvex.app までお送りください。</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>利用可能なネットワークの一覧から任意のネットワークをタップすると、すぐに接続されます。通信が暗号化されると、上部のステータスバナーが緑色に変わり「保護中」と表示されます。接続を解除するには、同じネットワークをもう一度タップするか、ヘッダーの「切断」をタップします。</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>オフラインと表示されているネットワークには接続できません。オンラインのネットワークが先頭に表示され、設定でプロトコルごとにネットワークを絞り込むことができます。</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>設定で「自動再接続」をオンにすると、デバイスがWi-Fiとモバイル通信を切り替えたときに、VPNが自動的に再接続されます。</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>support@halvex.app までご連絡いただければ、担当者よりご返信いたします。</translation>
    </message>
</context>
</TS>
