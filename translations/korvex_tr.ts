<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>bulunamadı</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Masaüstü: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Masaüstü: %1 — öndeki pencereyi izliyor</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Masaüstü: %1 — izlemiyor (otomatik profiller kapalı)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>Önde: hiçbir şey</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>Önde: %1 (yok sayıldı: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>Önde: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Mevcut profilde kal</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Elle seçilen profile dön</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>%1 profilini al</translation>
    </message>
    <message>
        <source>on</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>elle tutuluyor</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>bekliyor: değişiklikler bir profile kaydedilmedi</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>%1 sn duraklatıldı (30 sn içinde beşten fazla geçiş)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>%1 sn duraklatıldı</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>izlemiyor: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>&quot;%1&quot; profili silindi: otomatik profil kuralları kapatıldı.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Otomatik profil ayarları kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>%1 numaralı kural yok.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Zaten %1 kural var.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Bir kuralın eşleşecek bir şeye ihtiyacı var.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Bir kuralın bir profile ihtiyacı var.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>%1 numaralı kural zaten %2 ile eşleşiyor.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Böyle bir kural yok.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Geri dönülecek profili belirtin.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>klavye kabul etmedi.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Otomatik profiller yeniden geçiş yapıyor.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Otomatik profiller bekliyor: klavye ayarlarında hiçbir profilde olmayan değişiklikler var. Bunları bir profile kaydedin ya da atın.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Otomatik profiller bir dakika duraklatıldı: profil 30 saniyede beş kereden fazla değişti.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>&quot;%1&quot; profiline geçilmedi: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Program zaten çalışıyor.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Tepkili</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Yan rüzgâr</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Dalgacık</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Tayf</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Yağmur damlası</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Girdap</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spot ışığı</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>DIY1</source>
        <translation>DIY1</translation>
    </message>
    <message>
        <source>DIY2</source>
        <translation>DIY2</translation>
    </message>
    <message>
        <source>DIY3</source>
        <translation>DIY3</translation>
    </message>
    <message>
        <source>DIY4</source>
        <translation>DIY4</translation>
    </message>
    <message>
        <source>DIY5</source>
        <translation>DIY5</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a keyboard state</source>
        <translation>bir klavye durumu</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>bir FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bir blok aygıtı</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>bir sembolik bağlantı</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>özel bir dosya</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 değiştirilmiyor: bu %2, normal bir dosya değil</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>%1 okunamıyor: bu %2, normal bir dosya değil</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>%1 yazılamıyor: dosya salt okunur</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 değiştirilmiyor: %2 başka bir kullanıcıya ait sembolik bağlantı</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 incelenemiyor: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>%1 izlenemiyor: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>%1 için geçici dosya oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>%1 izinleri ayarlanamıyor: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 diske yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 değiştirilemiyor: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 değiştirilmiyor: bu programın dosyalarından büyük</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; değişiklik bir sonraki başlangıçta tamamlanacak</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1, %2 ile değiştirilmiyor: dosya var ve öyle değil (%n bayt); yeni bir dosya adı verin ya da değiştirilmesini isteyin</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 profil klasörü kullanılmıyor: %2 başka bir kullanıcıya ait sembolik bağlantı</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 kaydedilmiyor, başlangıçta okunamadı: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1, %2 KiB&apos;tan büyük: bu programın ayar dosyası değil</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 bir JSON nesnesi değil (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 değiştirilmiyor, okunamadı: %2; onarılana ya da kaldırılana kadar olduğu gibi bırakılıyor</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 değiştirilmiyor: kaydedilirken başka bir dosyaya dönüştü</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>ne XDG_CONFIG_HOME ne HOME ayarlı; otomatik başlatma klasörü yok</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 oluşturulamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell &quot;Korvex focus&quot; uzantısını (focus@korvex.org) tanımıyor: paketin uzantısını kurun, ardından kabuğun bulması için bir kez oturumu kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>GNOME Shell uzantısı &quot;Korvex focus&quot; başarısız oldu.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>GNOME Shell uzantısı &quot;Korvex focus&quot; başarısız oldu: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>GNOME Shell uzantısı &quot;Korvex focus&quot; bu GNOME Shell sürümünü desteklemiyor.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell hâlâ &quot;Korvex focus&quot; uzantısını kuruyor.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>GNOME Shell uzantısı &quot;Korvex focus&quot; etkin değil: Etkinleştir&apos;e basın (ya da Uzantılar&apos;dan açın).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Oturum veri yoluna ulaşılamıyor ve GNOME öndeki pencereyi yalnızca onun üzerinden bildiriyor.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell oturum veri yolunda değil.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell oturum veri yolunda yanıt vermiyor.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell oturum veri yolunda yanıt vermiyor: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>GNOME Shell uzantısı &quot;Korvex focus&quot; etkin ama yanıt vermiyor.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Oturum veri yoluna ulaşılamıyor ve KWin öndeki pencereyi yalnızca onun üzerinden bildiriyor.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Odak nesnesi oturum veri yoluna konamıyor.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>KWin betiğinin konacağı çalışma klasörü (XDG_RUNTIME_DIR) yok.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>KWin betiği %1 yazılamıyor.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin odak betiğini yüklemedi.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin odak betiğini yüklemedi: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin odak betiğini yükledi ama çalıştırmadı.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Bu Wayland masaüstü (adsız) henüz desteklenmiyor: sıradan programlara öndeki pencere hakkında bir şey söylemiyor ve X11 yalnızca X11 programlarının pencerelerini görürdü.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Bu Wayland masaüstü (%1) henüz desteklenmiyor: sıradan programlara öndeki pencere hakkında bir şey söylemiyor ve X11 yalnızca X11 programlarının pencerelerini görürdü.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Masaüstü oturumu bulunamadı (ne WAYLAND_DISPLAY ne DISPLAY ayarlı).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>GNOME&apos;da öndeki pencereyi yalnızca Korvex penceresi görebilir (Shell uzantısı üzerinden); korvexctl göremez.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>KDE Plasma&apos;da öndeki pencereyi yalnızca Korvex penceresi görebilir (KWin bunu kendi betiklerine söyler ve pencere bir tane yükler); korvexctl göremez.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>&quot;%1&quot; odak arka ucu henüz desteklenmiyor.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE ayarlı değil: bu bir Hyprland oturumuna benzemiyor.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Hyprland&apos;in olay soketine ulaşılamıyor: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Hyprland&apos;in istek soketi %1 ms içinde yanıt vermedi: pencereler süreçleri olmadan izleniyor, bu yüzden exe: kuralları eşleşmiyor.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland olay soketini kapattı.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK ayarlı değil: bu bir sway oturumuna benzemiyor.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>sway&apos;e ulaşılamıyor: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>sway bağlantısı koptu: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Wayland bileşiklendiricisine (%1) ulaşılamıyor: %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Bu Wayland bileşiklendiricisi henüz desteklenmiyor: wlr-foreign-toplevel protokolü sunmuyor, bu yüzden sıradan programlara öndeki pencere hakkında bir şey söylemiyor.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Wayland bileşiklendiricisi kayboldu: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>X sunucusuna bağlanılamıyor (DISPLAY ayarlı değil).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>%1 X sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>X sunucusu bağlantısı koptu.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Hyprland izlenemiyor: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>GNOME Shell&apos;e &quot;Korvex focus&quot; uzantısının etkin olup olmadığı soruluyor.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>KWin&apos;den odak betiğini çalıştırması isteniyor.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>sway&apos;e öndeki pencere soruluyor.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell uzantıyı etkinleştirmedi: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell henüz &quot;Korvex focus&quot; uzantısını tanımıyor: bir kez oturumu kapatıp açın, sonra etkinleştirin.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>izlenemiyor: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway istekleri almadı</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway pencere ağacını göndermedi</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway aboneliği almadı</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway aboneliği reddetti</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway kapattı</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway IPC olmayan bir şey gönderdi</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway çok büyük bir ileti gönderdi</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway %1 ms içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>bileşiklendirici bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>bileşiklendirici pencerelerini bildirmeyi bıraktı</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Medya oynatıcı</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Durdur/Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Ses −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Görev Yöneticisi</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>%1 makrosunu oynatır</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>bir makro oynatır</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>fabrikadaki gibi</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>%1 gönderir</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>%1 dosyasını çalar</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>%1 başlatır</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>%1 açar</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Lütfen bir alt öğe seçin</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Tekli/Kombinasyon</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ses çal</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Program başlat</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasör aç</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Klavye bağlı değil; ona hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Klavye hâlâ okunuyor; hiçbir şey gönderilmedi. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Klavye bir yazmayı onaylamadı, bu yüzden ayarlar uygulanmadı. Kabloyu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Klavye yarıda yanıt vermeyi bıraktı, bu yüzden işlem tamamlanmadı. Kabloyu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Klavye başka bir Uygula ya da fabrika ayarlarına dönüş ile meşgul; hiçbir şey gönderilmedi. Bittiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Ayarlarda klavyenin tanımadığı bir değer var: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Klavye ayarları aldı, ancak kaydedilemediler: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>klavye Uygula ya da fabrika ayarlarına dönüş ile meşgul; bittiğinde yeniden deneyin</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>keymap.bin başlangıçta okunamadı; ışık ayarı kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>komut kanalı (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>olay kanalı (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1, %2 üzerinde açılıyor</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 açılıyor</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Oyun klavyesi algılanmadı!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 bulunamadı: klavye orada ama arayüzlerinden hiçbiri bu adı taşımıyor (korvexctl devices --report DOSYA neleri olduğunu yazar)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%2 üzerindeki %1 açılamaz (izin reddedildi): udev kuralını kurun, bkz. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 açılamaz (izin reddedildi): udev kuralını kurun, bkz. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%2 üzerindeki %1 meşgul: başka bir program tutuyor</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 meşgul: başka bir program tutuyor</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%2 üzerindeki %1 açılamadı</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 açılamadı</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Oyun klavyesi algılanmadı!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>%1 dizinli bir tuş yok.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Seçilen yol çok uzun: bir tuş için en fazla %1 karakter saklanabilir.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Klavyede yalnızca ilk %1 makro saklanabilir; bunlardan birini seçin.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Tuş değiştirildi ama kaydedilmedi: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Açılacak dosya yok.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Masaüstünün hiçbir uygulaması %1 öğesini açmadı.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 başlatılamadı.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 yok.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 bir başlatıcı olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 bir başlatıcı değil: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 adresi (URL) olmayan bir bağlantı.</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1, hiçbir şey başlatmayan %2 türünde bir başlatıcı.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 başlayamıyor: gereken program (TryExec=%2) kurulu değil.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 dosyasında Exec satırı yok: başlatılacak bir şey belirtmiyor.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: Exec satırı %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 dosyasının Exec satırında program yok.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 başlayamıyor: programı %2 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 bir uçbirimde çalışır (Terminal=true) ve hiçbiri bulunamadı: TERMINAL&apos;i kendi uçbiriminize ayarlayın ya da xterm kurun.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 başlayamıyor: klasörü (Path=%2) yok.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Makro Yöneticisi</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Makro seç</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Tuş dizisi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Tuşlar arası
gecikmeleri
kaydet</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Döngü sayısı</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Lütfen kaydedilecek bir makro seçin
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Lütfen silinecek bir makro seçin
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Lütfen seçili gecikmeyi düzenleyin
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>Makro dolu: sığmayan olaylar dışarıda bırakıldı.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Bu adda bir makro zaten var.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Silme onaylansın mı?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Silinmiş bir makroyu oynatan tuşlar varsayılana döndü: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Tuş atamaları kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Makrolar kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Makrolar değiştirilmedi: %1 başlangıçta okunamadı (%2) ve hâlâ makrolarınızı içeriyor</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Makrolar değiştirilmedi: %1 başlangıçta okunamadı (%2) ve makrolara bağlı tuşlar korunamazdı</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Yön yukarı</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Yön aşağı</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Yön sağa</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Yön sola</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Makro Yöneticisi</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Renk 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Renk 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Renk 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Renk 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Renk 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Renk 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Renk 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Çok renkli</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Oyun modu açık</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Oyun modu kapalı</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Oyun modu</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win kilidi açık</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win kilidi kapalı</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tepki süresi</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Tepki süresi ayarı</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Yoklama hızı</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Donanım yazılımını güncelle</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Parlak</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Win kilidi</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Sürüm 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Bir tuşa yeni bir işlev vermek için üzerine tıklayın.   DIY efektleri: DIY&apos;a geçin ve boyamak için bir tuşa tıklayın.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Yeniden atanmış tuş ya da farenin altındaki tuş</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: renklendirilen tuş</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Değişiklikler Uygula&apos;ya bastığınızda klavyeye ulaşır.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Fabrika ayarlarına dönülsün mü?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Efekti seçin</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Oyun modunu ve Win kilidini seçin</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Tepki süresini seçin</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Yoklama hızını seçin</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Uygulanıyor…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Fabrika ayarlarına dönülüyor…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Uygulanıyor  ·  adım %1/%2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Fabrika ayarlarına dönülüyor  ·  adım %1/%2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Klavye bağlı</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>donanım yazılımı %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>değişiklikler henüz uygulanmadı</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>otomatik profiller %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Klavyenin bir kısmı okunamadı — yeniden okumak için buraya tıklayın</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation>Işık bir OpenRGB istemcisinden</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Işık OpenRGB istemcisi %1 tarafından</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>&quot;%1&quot; bir IPv4 ya da IPv6 adresi değil</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>%1 numaralı bağlantı noktası kullanımda</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>%1 ile %2 arasındaki tüm bağlantı noktaları kullanımda</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>dinlenemiyor: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>efekt</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>renkler</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY renkleri</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>oyun modu</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win kilidi</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>tepki süresi</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>yoklama hızı</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>makrolar</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>tuş atamaları</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>hız</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>parlaklık</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>renk</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>yön</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n tuş</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings (%1)</source>
        <comment>%n setting (%1)</comment>
        <translation>
            <numerusform>%n ayar (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Henüz uygulanmadı ve sıfırlamada kaybolacak: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Boş, yüklenecek bir şey yok: %1. Kaydet bir profili doldurur.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Henüz profil yok. Geçerli ayarları profil olarak saklamak için Yeni&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Yeniden adlandırmak için bir ada çift tıklayın.
Daha fazlası için listeye sağ tıklayın.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Lütfen kopyalanacak bir profil seçin
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Lütfen kaydedilecek bir profil seçin
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Lütfen açılacak bir profil seçin
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Lütfen silinecek bir profil seçin
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Seçili profil silinsin mi?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Tuşları program başlatıyor ya da dosya açıyor:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>%1 profili yüklensin mi?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>%1 profili %2 ile değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin dosyaları (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>En fazla altı profil oluşturulabilir
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>En az bir profil kalmalı
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>yeni bir profil</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>%1 yüklenirse hiçbir profilde olmayan değişikliklerin yerini alır.

Kaydet önce bunları %2 içine kaydeder; Gözardı Et %1 profilini bunlar olmadan yükler.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>saklanacak bir şey yok</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>&quot;%1&quot; profili</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 yok.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 bir klavye profili değil: %n bayt içeriyor; bir profil ise %2 bayt içerir (tuş atamaları olmayan eski bir profilde %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 bir klavye profili değil: %n bayt ya da daha fazla içeriyor; bir profil ise %2 bayt içerir (tuş atamaları olmayan eski bir profilde %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 boş: yalnızca sıfır içeriyor, hiç ayar yok (eski sürümler yeni profilleri böyle oluştururdu). Hiçbir şey yüklenmedi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Bir profilin bir ada ihtiyacı var.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>&quot;%1&quot; bir profil adı olamaz.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Bir profil adı &quot;/&quot; içeremez.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Bir profil adı denetim karakterleri içeremez.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Bu ad çok uzun: bir profil adı en fazla %1 bayttır, bu ad %2 bayt.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>Profil klasöründe %n profil dosyası daha var; yalnızca ada göre ilk altısı listeleniyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adlı bir profil zaten var.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>Profil klasöründe &quot;%1&quot; adlı bir dosya zaten var.</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>%1 profil klasörünün yerinde klasör olmayan bir şey var.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>%1 profil klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>&quot;%1&quot; profili oluşturulamadı</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Hiçbir profil seçili değil.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>&quot;%1&quot; kopyası oluşturulamadı</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>&quot;%1&quot; adlı bir dosya zaten var</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; olarak yeniden adlandırılamıyor: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>&quot;%1&quot; profili silinemedi</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>&quot;%1&quot; profili kaydedilmedi</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>&quot;%1&quot; profili kaydedildi ama dışa aktarılmadı</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>&quot;%1&quot; profili kaydedilmedi; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>&quot;%1&quot; profili dışa aktarılmadı</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Profil tuşu bekliyor: klavye ayarlarında hiçbir profilde olmayan değişiklikler var. Bunları bir profile kaydedin ya da atın; geçiş ardından gelir.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adlı bir profil yok.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>çalışma durumu değiştirilmiyor: %1 başlangıçta okunamadı: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Profiller değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Çalışma durumu kaydedilemedi, bu yüzden hiçbir şey değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Çalışma durumu kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Yüklenen profil kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Profil yeniden adlandırılmadı: onu anan ayarlar kaydedilemedi</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Profil silinmedi: onu anan ayarlar kaydedilemedi</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Geçilecek profil yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>&quot;%1&quot; tek profil; geçilecek başka profil yok.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 profil tuşudur: bu profilin ona verdiği eylem, profil tuşu kapatılana kadar profilin dosyasında bekler.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Zerkal hakkında</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>efekt</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>renk</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>oyun modu</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>yoklama hızı</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>tepki süresi</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>tuş atamaları</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>etkin tuşlar</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>makro yuvası</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>DIY tablosu</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Sistem tepsisi yok: Korvex gizlenmek yerine küçülür. Tepside bir simge için GNOME&apos;un AppIndicator uzantısını açın.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Sistem tepsisi yok: Korvex gizlenmek yerine küçülür. Tepside bir simge için bir panele Sistem Tepsisi bileşenini ekleyin.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Sistem tepsisi yok: Korvex gizlenmek yerine küçülür. Tepside bir simge için sistem tepsisi olan bir panel çalıştırın.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Burada sistem tepsisi yok ve sway pencereleri simge durumuna küçültmez: Kapat ve küçültme düğmesi Korvex&apos;i açık bırakır. Tepsi simgesi için swaybar&apos;ın tepsisini ya da waybar&apos;ın tray modülünü kullanın.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Burada sistem tepsisi yok ve Hyprland pencereleri simge durumuna küçültmez: Kapat ve küçültme düğmesi Korvex&apos;i açık bırakır. Tepsi simgesi için waybar gibi tepsili bir çubuk çalıştırın.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Burada sistem tepsisi yok ve küçültülmüş bir pencereyi geri getirecek bir şey de yok: Kapat ve küçültme düğmesi Korvex&apos;i açık bırakır. Tepside bir simge için sistem tepsisi olan bir panel çalıştırın.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Otomatik profiller...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Oturumla birlikte başlat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>Dil, Korvex bir sonraki açılışında değişir.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Masaüstü gibi</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Zerkal hakkında(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Henüz profil yok</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Otomatik profiller: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB SDK sunucusu (bağlantı noktası %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB SDK sunucusu</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>OpenRGB SDK sunucusu çalışamıyor: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Profil tuşu</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Artık hiçbir tuş profil değiştirmiyor.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Artık %1 her profilden bir sonraki profile geçer.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>&quot;Uygula&quot; onu klavyeye gönderir.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Otomatik profiller</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Öndeki uygulamayı izle</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Bu uygulama için kural ekle</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Hiçbir kural uymazsa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell uzantıyı etkinleştirdi.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (yok)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>%1 profilini al (yok)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Profiller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (sayısal tuş takımı)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (sol Shift&apos;in yanında)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Tuş ataması</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Listeden bir tuş seçin…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: seç…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Atanacak tuş bekleniyor</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Enter&apos;a, sonra atanacak tuşa basın</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Bu tuş atanamaz; başka bir tane seçin.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Ses dosyaları (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3 dosyaları (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Lütfen bir klasör seçin
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Yol %1 karakter uzunluğunda; bir tuş en fazla %2 tutabilir. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Geçerli tuş: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinasyon</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Tuşlara şimdi birlikte basın (en fazla üç).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Tuşa şimdi basın.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Bırakana kadar her tuş alınır, Tab ve Esc de.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Bir alana tıklayın (ya da içinde Enter&apos;a basın), sonra tuşa ya da tuşlara basın. Masaüstünün kendine ayırdığı tuşlar (Print, Super, Alt+Tab) ulaşmayabilir: bunları listeden seçin.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programlar (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Başlatıcılar (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Bir program…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Sonraki profil</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Önceki profil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Önce kaydet</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Sonra kaydet</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Fare tuşu ekle</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Bırak</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Gecikme ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Makro seç</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Tuş dizisi</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Döngü sayısı</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Tuşlar arası gecikmeleri kaydet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Eklenecek tuşa basın</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Kaydediliyor</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Duraklat kaydı durdurur. Masaüstünün ayırdığı tuşlar (Super, Alt+Tab) ulaşmayabilir.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Tuşlar bu pencere odaktayken kaydedilir. Masaüstünün ayırdığı tuşlar (Super, Alt+Tab) ulaşmayabilir.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Daha fazlası için sağ tıklayın (ya da Menü tuşu). Değiştirmek için bir gecikmeye çift tıklayın.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Aygıt bildirimlerine kaydolunamadı</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Makrolarınız %1 dosyasından okunamadı:
%2

Program makrosuz başlar ve dosyayı olduğu gibi bırakır.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Ayarlarınız %1 dosyasından okunamadı:
%2

Program bunun yerine klavyenin içeriğini gösterir ve dosyayı olduğu gibi bırakır.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Ayarlarınız %1 dosyasına kaydedilemedi:
%2

Program kapanınca değişiklikler kaybolacak.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (otomatik)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Program başlat</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Donanım yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Daha yeni bir donanım yazılımı sürümü bulundu. Güncellensin mi?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Oyun klavyesi algılanmadı!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Ayarlarınız keymap.bin dosyasına kaydedilemedi; program kapanınca değişiklikler kaybolacak.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n tuş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n ayar (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 ve %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 henüz klavyeye uygulanmadı.

Uygula bunları program kapanmadan gönderir; Gözardı Et programı bunlar olmadan kapatır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Hâlâ uygulanıyor — bitmesini bekleyin</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Hâlâ sıfırlanıyor — bitmesini bekleyin</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>&quot;%1&quot; profili artık %2 içinde değil.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Donanım yazılımı güncelleyicisi %1 programın yanında bulunamadı.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Otomatik profiller</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 henüz klavyeye uygulanmadı.

Uygula bunları gönderir, ardından pencereyi kapatır; Gözardı Et pencereyi kapatır ve bunları atar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>Klavyede artık %1 profili var.</translation>
    </message>
</context>
</TS>
