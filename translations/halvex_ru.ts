<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Halvex</name>
    <message>
        <source>You&apos;re Connected.</source>
        <translation>Вы подключены.</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Отключение…</translation>
    </message>
    <message>
        <source>Finding the fastest server…</source>
        <translation>Поиск самого быстрого сервера…</translation>
    </message>
    <message>
        <source>Allow VPN access to continue…</source>
        <translation>Разрешите доступ к VPN, чтобы продолжить…</translation>
    </message>
    <message>
        <source>Connecting to %@…</source>
        <translation>Подключение к %@…</translation>
    </message>
    <message>
        <source>Securing connection…</source>
        <translation>Защита подключения…</translation>
    </message>
    <message>
        <source>You&apos;re Unprotected.</source>
        <translation>Вы не защищены.</translation>
    </message>
    <message>
        <source>IP · %@</source>
        <translation>IP · %@</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>CURRENT LOCATION</source>
        <translation>ТЕКУЩЕЕ МЕСТОПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Select a location</source>
        <translation>Выберите местоположение</translation>
    </message>
    <message>
        <source>Tap to choose a server</source>
        <translation>Нажмите, чтобы выбрать сервер</translation>
    </message>
    <message>
        <source>Connection timed out. Please try again.</source>
        <translation>Время ожидания подключения истекло. Повторите попытку.</translation>
    </message>
    <message>
        <source>Unable to reach the network.</source>
        <translation>Не удаётся подключиться к сети.</translation>
    </message>
    <message>
        <source>No networks available yet. Pull down to refresh.</source>
        <translation>Доступных сетей пока нет. Потяните вниз, чтобы обновить.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish the connection. Please try again.</source>
        <translation>Не удалось установить подключение. Повторите попытку.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN to connect.</source>
        <translation>Разрешите Halvex VPN доступ к VPN, чтобы подключиться.</translation>
    </message>
    <message>
        <source>Pick a network first.</source>
        <translation>Сначала выберите сеть.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach a VPN node right now. Please try again.</source>
        <translation>Сейчас не удаётся связаться с узлом VPN. Повторите попытку.</translation>
    </message>
    <message>
        <source>The VPN service is temporarily unavailable. Please try again later.</source>
        <translation>Служба VPN временно недоступна. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Allow VPN access for Halvex VPN in the permission prompt to connect.</source>
        <translation>Чтобы подключиться, разрешите Halvex VPN доступ к VPN в запросе разрешения.</translation>
    </message>
    <message>
        <source>The connection timed out. Please try again.</source>
        <translation>Истекло время ожидания подключения. Повторите попытку.</translation>
    </message>
    <message>
        <source>You appear to be offline. Check your connection and try again.</source>
        <translation>Похоже, вы не в сети. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to connect.</source>
        <translation>NetworkManager не запущен. Для подключения Halvex VPN нужен NetworkManager с поддержкой WireGuard.</translation>
    </message>
    <message>
        <source>NetworkManager could not read the VPN configuration: %@</source>
        <translation>NetworkManager не смог прочитать конфигурацию VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not save the VPN configuration: %@</source>
        <translation>NetworkManager не смог сохранить конфигурацию VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not remove the VPN configuration: %@</source>
        <translation>NetworkManager не смог удалить конфигурацию VPN: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not start the tunnel: %@</source>
        <translation>NetworkManager не смог запустить туннель: %@</translation>
    </message>
    <message>
        <source>NetworkManager could not stop the tunnel: %@</source>
        <translation>NetworkManager не смог остановить туннель: %@</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Выйти из аккаунта?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You&apos;ll need to sign in again to connect.</source>
        <translation>Чтобы подключиться, нужно будет снова войти.</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Удалить устройство?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Это устройство</translation>
    </message>
    <message>
        <source>Add email</source>
        <translation>Добавить эл. почту</translation>
    </message>
    <message>
        <source>Signed in with %@</source>
        <translation>Способ входа: %@</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Ваш аккаунт</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>No devices signed in yet.</source>
        <translation>Пока нет устройств, на которых выполнен вход.</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Удалить %@</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Active %@</source>
        <translation>Активно %@</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Delete account?</source>
        <translation>Удалить аккаунт?</translation>
    </message>
    <message>
        <source>Sign In or Create Account</source>
        <translation>Войти или создать аккаунт</translation>
    </message>
    <message>
        <source>You&apos;re using Halvex VPN as a guest</source>
        <translation>Вы используете Halvex VPN как гость</translation>
    </message>
    <message>
        <source>&quot;%@&quot; will be removed from your account&apos;s device list. It stays signed in until you also sign out on that device.</source>
        <translation>&quot;%@&quot;: устройство будет удалено из списка устройств вашего аккаунта. Вход на нём сохранится, пока вы не выйдете из аккаунта и на этом устройстве.</translation>
    </message>
    <message>
        <source>Your account and all of its devices will be permanently deleted. This cannot be undone.</source>
        <translation>Ваш аккаунт и все его устройства будут удалены навсегда. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Sign in to keep your account on all your devices and after reinstalling the app.</source>
        <translation>Войдите, чтобы сохранить аккаунт на всех своих устройствах и после переустановки приложения.</translation>
    </message>
    <message>
        <source>Your display name is how you appear in the app. Make it yours.</source>
        <translation>Под этим именем вы отображаетесь в приложении. Выберите то, что вам по душе.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Изменить имя</translation>
    </message>
    <message>
        <source>Add Email</source>
        <translation>Добавить эл. почту</translation>
    </message>
    <message>
        <source>Add an email so you can always recover this account and see it across devices.</source>
        <translation>Добавьте адрес электронной почты, чтобы всегда иметь возможность восстановить этот аккаунт и видеть его на всех устройствах.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Отправить код</translation>
    </message>
    <message>
        <source>Enter the 6-digit code we sent to %@.</source>
        <translation>Введите 6-значный код, отправленный на %@.</translation>
    </message>
    <message>
        <source>Verify &amp; add</source>
        <translation>Подтвердить и добавить</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Указать другой адрес</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Enter the code we emailed you</source>
        <translation>Введите код из письма</translation>
    </message>
    <message>
        <source>Secure your connection in one tap</source>
        <translation>Защитите подключение одним касанием</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-значный код</translation>
    </message>
    <message>
        <source>Verify &amp; Sign In</source>
        <translation>Подтвердить и войти</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>By continuing you agree to our Terms &amp; Privacy Policy.</source>
        <translation>Продолжая, вы соглашаетесь с Условиями использования и Политикой конфиденциальности.</translation>
    </message>
    <message>
        <source>Continue without account</source>
        <translation>Продолжить без аккаунта</translation>
    </message>
    <message>
        <source>Choose Your Language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>You can change this anytime in Settings.</source>
        <translation>Это можно изменить в любое время в настройках.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>AVAILABLE NETWORKS</source>
        <translation>ДОСТУПНЫЕ СЕТИ</translation>
    </message>
    <message>
        <source>%@ countries</source>
        <translation>Стран: %@</translation>
    </message>
    <message>
        <source>Finding networks…</source>
        <translation>Поиск сетей…</translation>
    </message>
    <message>
        <source>No networks available</source>
        <translation>Нет доступных сетей</translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation>Загружаем ещё…</translation>
    </message>
    <message>
        <source>Collapse %@</source>
        <translation>Свернуть %@</translation>
    </message>
    <message>
        <source>Expand %@</source>
        <translation>Развернуть %@</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>Display language of the app</source>
        <translation>Язык интерфейса приложения</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Default look of the app</source>
        <translation>Оформление приложения по умолчанию</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Networks shown in the list</source>
        <translation>Сети, показанные в списке</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Stay protected when your network changes</source>
        <translation>Оставайтесь под защитой при смене сети</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>КОМПЬЮТЕР</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Open Halvex VPN automatically when you sign in</source>
        <translation>Автоматически открывать Halvex VPN при входе в систему</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>О ПРИЛОЖЕНИИ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Reset Preferences</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Allow VPN access</source>
        <translation>Разрешите доступ к VPN</translation>
    </message>
    <message>
        <source>Your system needs your permission to add a VPN configuration. You&apos;ll only be asked once.</source>
        <translation>Вашей системе нужно ваше разрешение, чтобы добавить конфигурацию VPN. Запрос появится только один раз.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Tap Allow on the next prompt.</source>
        <translation>Нажмите «Разрешить» в следующем запросе.</translation>
    </message>
    <message>
        <source>Requesting…</source>
        <translation>Запрос…</translation>
    </message>
    <message>
        <source>Allow VPN Access</source>
        <translation>Разрешить доступ к VPN</translation>
    </message>
    <message>
        <source>&quot;%@&quot; Would Like to Add VPN Configurations</source>
        <translation>«%@» запрашивает добавление конфигураций VPN</translation>
    </message>
    <message>
        <source>All network activity on this computer may be filtered or monitored when using VPN.</source>
        <translation>При использовании VPN вся сетевая активность на этом компьютере может фильтроваться или отслеживаться.</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Не разрешать</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Защищено</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Choose a location to begin</source>
        <translation>Выберите местоположение, чтобы начать</translation>
    </message>
    <message>
        <source>Secure • Private • Fast</source>
        <translation>Безопасно • Конфиденциально • Быстро</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Быстрое подключение</translation>
    </message>
    <message>
        <source>QUICK CONNECT</source>
        <translation>БЫСТРОЕ ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>Open App</source>
        <translation>Открыть приложение</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Broadcasting tx</source>
        <translation>Отправка транзакции</translation>
    </message>
    <message>
        <source>Exchanging keys</source>
        <translation>Обмен ключами</translation>
    </message>
    <message>
        <source>Finding P2P network</source>
        <translation>Поиск P2P-сети</translation>
    </message>
    <message>
        <source>Generating keys</source>
        <translation>Генерация ключей</translation>
    </message>
    <message>
        <source>Scanning nodes</source>
        <translation>Сканирование узлов</translation>
    </message>
    <message>
        <source>Securing your tunnel</source>
        <translation>Защита туннеля</translation>
    </message>
    <message>
        <source>Selecting peer</source>
        <translation>Выбор пира</translation>
    </message>
    <message>
        <source>Signing session tx</source>
        <translation>Подпись транзакции сеанса</translation>
    </message>
    <message>
        <source>Verifying node</source>
        <translation>Проверка узла</translation>
    </message>
    <message>
        <source>Waiting confirmation</source>
        <translation>Ожидание подтверждения</translation>
    </message>
    <message>
        <source>Last updated %@</source>
        <translation>Последнее обновление: %@</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>June 18, 2026</source>
        <translation>18 июня 2026 г.</translation>
    </message>
    <message>
        <source>No-Logs Commitment</source>
        <translation>Политика отсутствия журналов</translation>
    </message>
    <message>
        <source>Information Processed on Your Device</source>
        <translation>Данные, обрабатываемые на вашем устройстве</translation>
    </message>
    <message>
        <source>Network Metadata</source>
        <translation>Сетевые метаданные</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Children&apos;s Privacy</source>
        <translation>Конфиденциальность детей</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>The Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Acceptable Use</source>
        <translation>Допустимое использование</translation>
    </message>
    <message>
        <source>No Warranty</source>
        <translation>Отсутствие гарантий</translation>
    </message>
    <message>
        <source>Limitation of Liability</source>
        <translation>Ограничение ответственности</translation>
    </message>
    <message>
        <source>Changes to These Terms</source>
        <translation>Изменения условий</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Помощь и поддержка</translation>
    </message>
    <message>
        <source>Getting Connected</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Choosing a Network</source>
        <translation>Выбор сети</translation>
    </message>
    <message>
        <source>Auto-Reconnect</source>
        <translation>Автопереподключение</translation>
    </message>
    <message>
        <source>Still need help?</source>
        <translation>Остались вопросы?</translation>
    </message>
    <message>
        <source>Halvex VPN is built on the Corvane decentralized network. Our service is designed so that your browsing activity is never logged, stored or sold. This policy explains in plain terms what the app collects and what it does not.</source>
        <translation>Halvex VPN работает на базе децентрализованной сети Corvane. Наш сервис устроен так, что ваша активность в интернете никогда не записывается, не хранится и не продаётся. В этой политике простыми словами объясняется, какие данные приложение собирает, а какие — нет.</translation>
    </message>
    <message>
        <source>We do not keep logs of the websites you visit, the content you transfer, your DNS queries, the IP addresses assigned to you, or bandwidth use tied to your identity. VPN tunnels run directly between your device and independently operated Corvane nodes.</source>
        <translation>Мы не ведём журналов посещённых вами сайтов, передаваемого контента, DNS-запросов, назначенных вам IP-адресов или использования трафика, связанного с вашей личностью. VPN-туннели проходят напрямую между вашим устройством и независимыми узлами Corvane.</translation>
    </message>
    <message>
        <source>Your WireGuard key pair is generated and stored on your device. The private key never leaves it; only the public key is sent to a node to set up the encrypted tunnel.</source>
        <translation>Пара ключей WireGuard создаётся и хранится на вашем устройстве. Закрытый ключ никогда его не покидает; для установки зашифрованного туннеля на узел отправляется только открытый ключ.</translation>
    </message>
    <message>
        <source>To open a session, the decentralized network processes only the minimum technical data needed to route your connection, such as a node address and a session identifier. The Corvane protocol handles this on-chain, and it is not used to profile you.</source>
        <translation>Чтобы открыть сеанс, децентрализованная сеть обрабатывает только минимум технических данных, необходимых для маршрутизации подключения, например адрес узла и идентификатор сеанса. Протокол Corvane обрабатывает эти данные в блокчейне, и они не используются для составления вашего профиля.</translation>
    </message>
    <message>
        <source>The app contains no third-party advertising or tracking SDKs. Crash or performance diagnostics that you choose to share through iOS are anonymized by Apple and contain no browsing data.</source>
        <translation>В приложении нет сторонних SDK для рекламы или отслеживания. Диагностические данные о сбоях и производительности, которыми вы решили делиться через iOS, обезличиваются Apple и не содержат данных о посещении сайтов.</translation>
    </message>
    <message>
        <source>The service is not directed to children under 13, and we do not knowingly collect personal information from them.</source>
        <translation>Сервис не предназначен для детей младше 13 лет, и мы сознательно не собираем их персональные данные.</translation>
    </message>
    <message>
        <source>We may update this policy as the app evolves. Material changes will be reflected in the last-updated date at the top of this page.</source>
        <translation>Мы можем обновлять эту политику по мере развития приложения. О существенных изменениях говорит дата последнего обновления в начале этой страницы.</translation>
    </message>
    <message>
        <source>If you have questions about privacy, contact us at privacy@halvex.app.</source>
        <translation>Вопросы о конфиденциальности можно присылать на privacy@halvex.app.</translation>
    </message>
    <message>
        <source>By using Halvex VPN, you agree to these Terms of Service. Please read them carefully.</source>
        <translation>Используя Halvex VPN, вы соглашаетесь с настоящими Условиями использования. Пожалуйста, внимательно ознакомьтесь с ними.</translation>
    </message>
    <message>
        <source>Halvex VPN provides access to the Corvane decentralized VPN network, whose nodes are operated by independent parties. We provide the client application and the orchestration of connections, but we do not control any individual node and do not guarantee the availability, speed or uptime of any node.</source>
        <translation>Halvex VPN предоставляет доступ к децентрализованной VPN-сети Corvane, узлы которой обслуживают независимые операторы. Мы предоставляем клиентское приложение и управление подключениями, но не контролируем отдельные узлы и не гарантируем доступность, скорость или время бесперебойной работы какого-либо узла.</translation>
    </message>
    <message>
        <source>You agree not to use the service for unlawful purposes, to infringe the rights of others, to distribute malware, or to attempt to disrupt the network or other users. You are responsible for complying with the laws of your jurisdiction.</source>
        <translation>Вы обязуетесь не использовать сервис в незаконных целях, для нарушения прав других лиц, распространения вредоносных программ или попыток нарушить работу сети или других пользователей. Вы несёте ответственность за соблюдение законов своей юрисдикции.</translation>
    </message>
    <message>
        <source>The service is provided as is and as available, without warranties of any kind, express or implied, including warranties of fitness for a particular purpose and non-infringement.</source>
        <translation>Сервис предоставляется «как есть» и «по мере доступности», без каких-либо явных или подразумеваемых гарантий, включая гарантии пригодности для определённой цели и ненарушения прав.</translation>
    </message>
    <message>
        <source>To the fullest extent permitted by law, we are not liable for any indirect, incidental or consequential damages arising from your use of the service.</source>
        <translation>В максимальной степени, допустимой законом, мы не несём ответственности за косвенные, случайные или последующие убытки, возникшие в результате использования вами сервиса.</translation>
    </message>
    <message>
        <source>We may revise these terms from time to time. By continuing to use the app after a change takes effect, you accept the revised terms.</source>
        <translation>Мы можем время от времени пересматривать эти условия. Продолжая пользоваться приложением после вступления изменений в силу, вы принимаете обновлённые условия.</translation>
    </message>
    <message>
        <source>Questions about these terms can be sent to support@halvex.app.</source>
        <translation>Вопросы об этих условиях можно присылать на support@halvex.app.</translation>
    </message>
    <message>
        <source>Tap any network in the Available Networks list to connect instantly. The status banner at the top turns green and shows Protected once your traffic is encrypted. To disconnect, tap the same network again or tap Disconnect in the header.</source>
        <translation>Нажмите на любую сеть в списке доступных сетей, чтобы сразу подключиться. Как только ваш трафик будет зашифрован, баннер состояния вверху станет зелёным и покажет «Защищено». Чтобы отключиться, снова нажмите на ту же сеть или нажмите «Отключить» в заголовке.</translation>
    </message>
    <message>
        <source>Networks shown as offline cannot accept connections. Online networks are listed first, and you can filter networks by protocol in Settings.</source>
        <translation>Сети, отмеченные как офлайн, не могут принимать подключения. Сети в режиме онлайн показаны первыми, а отфильтровать сети по протоколу можно в настройках.</translation>
    </message>
    <message>
        <source>Turn on Auto-Reconnect in Settings and the VPN will re-establish itself automatically when your device switches between Wi-Fi and cellular.</source>
        <translation>Включите «Автопереподключение» в настройках, и VPN будет автоматически восстанавливаться, когда устройство переключается между Wi-Fi и мобильной сетью.</translation>
    </message>
    <message>
        <source>Write to us at support@halvex.app and we&apos;ll get back to you.</source>
        <translation>Напишите нам на support@halvex.app, и мы вам ответим.</translation>
    </message>
</context>
</TS>
