<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>nenhum encontrado</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Área de trabalho: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Área de trabalho: %1 — acompanhando a janela em primeiro plano</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Área de trabalho: %1 — sem acompanhar (os perfis automáticos estão desligados)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>Em primeiro plano: nada</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>Em primeiro plano: %1 (ignorada: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>Em primeiro plano: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Ficar no perfil atual</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Voltar ao perfil escolhido manualmente</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Usar o perfil %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligados</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligados</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausados</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>fixados manualmente</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>aguardando: alterações não salvas em um perfil</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>pausados por %1 s (mais de cinco trocas em 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>pausados por %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>sem acompanhar: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>O perfil &quot;%1&quot; foi excluído: suas regras de perfis automáticos foram desativadas.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>As configurações de perfis automáticos não foram salvas: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Não existe a regra %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Já existem %1 regras.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Uma regra precisa de algo para reconhecer.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Uma regra precisa de um perfil.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>A regra %1 já reconhece %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Essa regra não existe.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Indique o perfil para o qual voltar.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>o teclado não o aceitou.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Os perfis automáticos voltaram a alternar.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Os perfis automáticos aguardam: as configurações do teclado têm alterações que não estão em nenhum perfil. Salve-as em um perfil ou descarte-as.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Perfis automáticos pausados por um minuto: o perfil mudou mais de cinco vezes em 30 segundos.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Não foi feita a troca para o perfil &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>O programa já está em execução.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Vento lateral</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Gotas de chuva</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Vórtice</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Holofote</translation>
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
        <translation>um estado do teclado</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de bloco</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 não é substituído: é %2, não um arquivo comum</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>não é possível ler %1: é %2, não um arquivo comum</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>não é possível gravar %1: o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; nada foi alterado</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 não é substituído: %2 é um link simbólico de outro usuário</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>não é possível examinar %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>não é possível seguir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>não é possível criar um arquivo temporário para %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>não é possível definir as permissões de %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>não é possível descarregar %1 no disco: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>não é possível remover %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 não é substituído: é maior que os arquivos deste programa</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; a alteração será concluída na próxima inicialização</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 não é substituído por %2: ele existe e não é um (%n byte); indique um arquivo novo ou peça para substituí-lo</numerusform>
            <numerusform>%1 não é substituído por %2: ele existe e não é um (%n bytes); indique um arquivo novo ou peça para substituí-lo</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>a pasta de perfis %1 não é usada: %2 é um link simbólico de outro usuário</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 não é salvo, pois não foi possível lê-lo na inicialização: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 é maior que %2 KiB: não é o arquivo de configurações deste programa</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 não é um objeto JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 não é um objeto JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 não é alterado, pois não foi possível lê-lo: %2; ele fica como está até ser corrigido ou removido</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 não é substituído: virou outro arquivo enquanto era salvo</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>nem XDG_CONFIG_HOME nem HOME está definido; não há pasta de inicialização automática</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>O GNOME Shell não conhece a extensão &quot;Korvex focus&quot; (focus@korvex.org): instale a extensão do pacote e saia e entre na sessão uma vez para que o shell a encontre.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>A extensão do GNOME Shell &quot;Korvex focus&quot; falhou.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>A extensão do GNOME Shell &quot;Korvex focus&quot; falhou: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>A extensão do GNOME Shell &quot;Korvex focus&quot; não é compatível com esta versão do GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>O GNOME Shell ainda está instalando a extensão &quot;Korvex focus&quot;.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>A extensão do GNOME Shell &quot;Korvex focus&quot; não está ativada: clique em Ativar (ou ative-a em Extensões).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>O barramento de sessão não pode ser alcançado, e o GNOME informa a janela em primeiro plano só por ele.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>O GNOME Shell não está no barramento de sessão.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>O GNOME Shell não responde no barramento de sessão.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>O GNOME Shell não responde no barramento de sessão: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>A extensão do GNOME Shell &quot;Korvex focus&quot; está ativada, mas não responde.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>O barramento de sessão não pode ser alcançado, e o KWin informa a janela em primeiro plano só por ele.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Não é possível colocar o objeto de foco no barramento de sessão.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Não há pasta de execução (XDG_RUNTIME_DIR) para colocar o script do KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Não é possível gravar o script do KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>O KWin não carregou o script de foco.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>O KWin não carregou o script de foco: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>O KWin carregou o script de foco, mas não o executou.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Este desktop Wayland (sem nome) ainda não é compatível: ele não informa nada aos programas comuns sobre a janela em primeiro plano, e o X11 veria só as janelas de programas X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Este desktop Wayland (%1) ainda não é compatível: ele não informa nada aos programas comuns sobre a janela em primeiro plano, e o X11 veria só as janelas de programas X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Nenhuma sessão de desktop foi encontrada (nem WAYLAND_DISPLAY nem DISPLAY está definido).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>No GNOME só a janela do Korvex consegue ver a janela em primeiro plano (pela sua extensão do Shell); o korvexctl não consegue.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>No KDE Plasma só a janela do Korvex consegue ver a janela em primeiro plano (o KWin informa isso aos próprios scripts, e a janela carrega um); o korvexctl não consegue.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>O backend de foco &quot;%1&quot; ainda não é compatível.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE não está definido: isto não parece uma sessão do Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Não é possível alcançar o socket de eventos do Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>O socket de pedidos do Hyprland não respondeu em %1 ms: as janelas são acompanhadas sem o processo, então as regras exe: não correspondem.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>O Hyprland fechou seu socket de eventos.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK não está definido: isto não parece uma sessão do sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Não é possível alcançar o sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>A conexão com o sway foi perdida: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Não é possível alcançar o compositor Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Este compositor Wayland ainda não é compatível: ele não oferece o protocolo wlr-foreign-toplevel, então não informa nada aos programas comuns sobre a janela em primeiro plano.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>O compositor Wayland foi perdido: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Não é possível conectar ao servidor X (DISPLAY não está definido).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Não é possível conectar ao servidor X %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>A conexão com o servidor X foi perdida.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Não é possível acompanhar o Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Perguntando ao GNOME Shell se a extensão &quot;Korvex focus&quot; está ativada.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Pedindo ao KWin que execute o script de foco.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Perguntando ao sway qual janela está em primeiro plano.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>O GNOME Shell não ativou a extensão: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>O GNOME Shell ainda não conhece a extensão &quot;Korvex focus&quot;: saia e entre na sessão uma vez e depois ative-a.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>não é possível acompanhá-lo: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>o sway não aceitou os pedidos</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>o sway não enviou sua árvore de janelas</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>o sway não aceitou a assinatura</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>o sway recusou a assinatura</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>o sway a fechou</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>o sway enviou algo que não é IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>o sway enviou uma mensagem grande demais</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>o sway não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>o compositor fechou a conexão</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>o compositor parou de informar suas janelas</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Reprodutor de mídia</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Parar/Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Gerenciador de tarefas</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>reproduz a macro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>reproduz uma macro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>como de fábrica</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>envia %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>reproduz %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>inicia %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>abre %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Escolha um subitem</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Simples/Combinação</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Tocar som</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>O teclado não está conectado; nada foi enviado a ele.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>O teclado ainda está sendo lido; nada foi enviado. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>O teclado não confirmou uma gravação, então as configurações não foram aplicadas. Verifique o cabo e tente de novo.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>O teclado parou de responder no meio, então a operação não foi concluída. Verifique o cabo e tente de novo.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>O teclado está ocupado com outro Aplicar ou com a restauração das configurações de fábrica; nada foi enviado. Tente de novo quando terminar.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>As configurações contêm um valor que o teclado não conhece: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>O teclado aceitou as configurações, mas não foi possível salvá-las: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>o teclado está ocupado com Aplicar ou com a restauração das configurações de fábrica; tente de novo quando terminar</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>Não foi possível ler keymap.bin na inicialização; a iluminação não foi salva: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>o canal de comandos (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>o canal de eventos (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 abre em %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 abre</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Nenhum teclado gamer detectado!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 não foi encontrado: o teclado está lá, mas nenhuma das suas interfaces tem esse nome (korvexctl devices --report ARQUIVO grava o que ele tem)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 em %2 não pode ser aberto (permissão negada): instale a regra do udev, veja korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 não pode ser aberto (permissão negada): instale a regra do udev, veja korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 em %2 está ocupado: outro programa o mantém</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 está ocupado: outro programa o mantém</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 em %2 não pôde ser aberto</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 não pôde ser aberto</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nenhum teclado gamer detectado!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Não existe tecla com o índice %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>O caminho escolhido é longo demais: no máximo %1 caracteres podem ser guardados para uma tecla.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Só as primeiras %1 macros podem ser guardadas no teclado; escolha uma delas.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>A tecla foi alterada, mas não foi salva: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Não há arquivo para abrir.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Nenhum aplicativo do desktop abriu %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 é grande demais para ser um lançador.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 não é um lançador: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 é um link sem endereço (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 é um lançador do tipo %2, que não inicia nada.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 não pode iniciar: o programa necessário (TryExec=%2) não está instalado.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 não tem linha Exec: não indica nada para iniciar.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: sua linha Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 não tem programa em sua linha Exec.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 não pode iniciar: seu programa %2 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 roda em um terminal (Terminal=true) e nenhum foi encontrado: defina TERMINAL com o seu ou instale o xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 não pode iniciar: sua pasta (Path=%2) não existe.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gerenciador de macros</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Escolher macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sequência de teclas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Gravar
atrasos entre
teclas</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Escolha uma macro para gravar
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Escolha uma macro para excluir
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Edite o atraso selecionado
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>A macro está cheia: os eventos que não couberam ficaram de fora.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Já existe uma macro com esse nome.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Confirmar a exclusão?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Esta tecla reproduzia uma macro excluída e voltou ao padrão: %1</numerusform>
            <numerusform>Estas teclas reproduziam uma macro excluída e voltaram ao padrão: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Não foi possível salvar as atribuições de tecla: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Não foi possível salvar as macros: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>As macros não foram alteradas: não foi possível ler %1 na inicialização (%2) e ele ainda contém suas macros</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>As macros não foram alteradas: não foi possível ler %1 na inicialização (%2) e as teclas ligadas a macros não poderiam ser mantidas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Direção para cima</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Direção para baixo</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Direção para a direita</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direção para a esquerda</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gerenciador de macros</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Cor 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Cor 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Cor 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Cor 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Cor 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Cor 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Cor 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Multicolorido</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Modo jogo ligado</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Modo jogo desligado</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo jogo</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Bloqueio do Win ligado</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Bloqueio do Win desligado</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tempo de resposta</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Ajuste do tempo de resposta</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Taxa de polling</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Bloqueio Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Versão 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Clique em uma tecla para dar a ela uma nova função.   Efeitos DIY: mude para DIY e clique em uma tecla para pintá-la.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Tecla reatribuída, ou a tecla sob o mouse</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: a tecla que está sendo colorida</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>As alterações chegam ao teclado quando você clica em Aplicar.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Voltar às configurações de fábrica?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Configurações de fábrica</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Escolher o efeito</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Escolher modo jogo e bloqueio Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Escolher o tempo de resposta</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Escolher a taxa de polling</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Aplicando…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Restaurando as configurações de fábrica…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Aplicando  ·  etapa %1 de %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Restaurando as configurações de fábrica  ·  etapa %1 de %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Teclado conectado</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>perfil %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>alterações ainda não aplicadas</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>perfis automáticos %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Não foi possível ler parte do teclado — clique aqui para ler de novo</translation>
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
        <translation>Iluminação vinda de um cliente OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Iluminação vinda do cliente OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>&quot;%1&quot; não é um endereço IPv4 nem IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>a porta %1 está ocupada</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>todas as portas de %1 a %2 estão ocupadas</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>não é possível escutar: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>efeito</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>cores</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>cores DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>modo jogo</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>bloqueio do Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>tempo de resposta</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>taxa de polling</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>mapa de teclas</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidade</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>brilho</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>cor</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direção</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n tecla</numerusform>
            <numerusform>%n teclas</numerusform>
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
            <numerusform>%n configuração (%1)</numerusform>
            <numerusform>%n configurações (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Ainda não aplicado e perdido com a restauração: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Vazio, nada para carregar: %1. Salvar preenche um perfil.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Ainda não há perfis. Clique em Novo para guardar as configurações atuais como perfil.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Clique duas vezes em um nome para renomeá-lo.
Clique com o botão direito na lista para mais opções.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Escolha um perfil para copiar
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Escolha um perfil para salvar
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Escolha um perfil para abrir
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Escolha um perfil para excluir
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Excluir o perfil selecionado?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>As teclas dele iniciam programas ou abrem arquivos:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Carregar o perfil %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Substituir o perfil %1 por %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Arquivos bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>É possível criar no máximo seis perfis
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>É preciso manter um perfil
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>um novo perfil</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Carregar %1 substitui alterações que nenhum perfil guarda.

Salvar as guarda primeiro em %2; Descartar carrega %1 sem elas.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>nada a manter</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>O perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 não é um perfil de teclado: contém %n byte, e um perfil contém %2 bytes (%3 em um antigo sem atribuições de tecla).</numerusform>
            <numerusform>%1 não é um perfil de teclado: contém %n bytes, e um perfil contém %2 bytes (%3 em um antigo sem atribuições de tecla).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 não é um perfil de teclado: contém %n byte ou mais, e um perfil contém %2 bytes (%3 em um antigo sem atribuições de tecla).</numerusform>
            <numerusform>%1 não é um perfil de teclado: contém %n bytes ou mais, e um perfil contém %2 bytes (%3 em um antigo sem atribuições de tecla).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 está vazio: contém só zeros, nenhuma configuração (versões antigas criavam assim os perfis novos). Nada foi carregado.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Um perfil precisa de um nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>&quot;%1&quot; não pode ser nome de perfil.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Um nome de perfil não pode conter &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Um nome de perfil não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Esse nome é longo demais: um nome de perfil tem no máximo %1 bytes, este tem %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>A pasta de perfis contém mais %n arquivo de perfil; só os seis primeiros por nome são listados.</numerusform>
            <numerusform>A pasta de perfis contém mais %n arquivos de perfil; só os seis primeiros por nome são listados.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Já existe um perfil chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>A pasta de perfis já contém um arquivo chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>No lugar da pasta de perfis %1 há algo que não é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Não é possível criar a pasta de perfis %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Não foi possível criar o perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Nenhum perfil está selecionado.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Não foi possível criar a cópia de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>já existe um arquivo chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>não é possível renomear &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Não foi possível excluir o perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>O perfil &quot;%1&quot; não foi salvo</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>O perfil &quot;%1&quot; foi salvo, mas não exportado</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>O perfil &quot;%1&quot; não foi salvo; nada foi importado</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>O perfil &quot;%1&quot; não foi exportado</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>A tecla de perfil aguarda: as configurações do teclado têm alterações que não estão em nenhum perfil. Salve-as em um perfil ou descarte-as, e a troca vem em seguida.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Não existe um perfil chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>o estado de trabalho não é alterado: não foi possível ler %1 na inicialização: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Os perfis não foram alterados: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Não foi possível salvar o estado de trabalho, então nada foi alterado: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>O estado de trabalho não foi salvo: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>O perfil carregado não foi registrado: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>O perfil não foi renomeado: não foi possível salvar as configurações que o citam</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>O perfil não foi excluído: não foi possível salvar as configurações que o citam</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Não há perfis para os quais trocar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>&quot;%1&quot; é o único perfil; não há outro para o qual trocar.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 é a tecla de perfil: a ação que este perfil lhe dá aguarda no arquivo até a tecla de perfil ser desativada.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Sobre o Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>efeito</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>cor</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>modo jogo</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>taxa de polling</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>tempo de resposta</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>mapa de teclas</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>teclas ativas</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>espaço de macro</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>tabela DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Sem bandeja do sistema: o Korvex minimiza em vez de se esconder. Para ter um ícone, ative a extensão AppIndicator do GNOME.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Sem bandeja do sistema: o Korvex minimiza em vez de se esconder. Para ter um ícone, adicione o widget Bandeja do sistema a um painel.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Sem bandeja do sistema: o Korvex minimiza em vez de se esconder. Para ter um ícone, execute um painel com bandeja do sistema.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Não há bandeja aqui e o sway não minimiza janelas: Fechar e o botão de minimizar deixam o Korvex aberto. Para um ícone na bandeja, use a bandeja do swaybar ou o módulo tray do waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Não há bandeja aqui e o Hyprland não minimiza janelas: Fechar e o botão de minimizar deixam o Korvex aberto. Para um ícone na bandeja, execute uma barra com bandeja, como o waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Não há bandeja aqui e nada aqui traz de volta uma janela minimizada: Fechar e o botão de minimizar deixam o Korvex aberto. Para ter um ícone, execute um painel com bandeja do sistema.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Perfis automáticos...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>O idioma muda na próxima vez que o Korvex iniciar.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como a área de trabalho</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Sobre o Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Ainda não há perfis</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Perfis automáticos: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Servidor SDK do OpenRGB (porta %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Servidor SDK do OpenRGB</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>O servidor SDK do OpenRGB não pode funcionar: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Tecla de perfil</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Agora nenhuma tecla troca de perfil.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Agora %1 passa para o próximo perfil, a partir de qualquer perfil.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>“Aplicar” a envia ao teclado.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Perfis automáticos</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Acompanhar o aplicativo em primeiro plano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Adicionar uma regra para este aplicativo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Quando nenhuma regra corresponder:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>O GNOME Shell ativou a extensão.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (ausente)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Usar o perfil %1 (ausente)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (teclado numérico)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (ao lado do Shift esquerdo)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Atribuição de tecla</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Escolha uma tecla da lista…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: escolher…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Aguardando a tecla a atribuir</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Pressione Enter e depois a tecla a atribuir</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Essa tecla não pode ser atribuída; escolha outra.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Arquivos de som (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Arquivos mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Arquivos txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Escolha uma pasta
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>O caminho tem %1 caracteres; uma tecla guarda no máximo %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Tecla atual: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Pressione agora as teclas juntas (até três).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Pressione agora a tecla.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Todas as teclas são capturadas, Tab e Esc também, até você soltar.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Clique em um campo (ou pressione Enter nele) e depois na tecla ou teclas. As teclas que a área de trabalho guarda para si (Print, Super, Alt+Tab) podem não chegar: escolha-as na lista.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Lançadores (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Um programa…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Próximo perfil</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Gravar antes</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Gravar depois</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Inserir botão do mouse</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Meio</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Pressionar</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Inserir atraso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Escolher macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sequência de teclas</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Gravar atrasos entre teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Pressione a tecla a inserir</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Gravando</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pausa para a gravação. As teclas que a área de trabalho guarda para si (Super, Alt+Tab) podem não chegar.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>As teclas são gravadas enquanto esta janela tem o foco. As teclas que a área de trabalho guarda para si (Super, Alt+Tab) podem não chegar.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Clique com o botão direito (ou a tecla Menu) para mais opções. Clique duas vezes em um atraso para alterá-lo.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Configurações de fábrica</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Não foi possível receber avisos de dispositivos</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Não foi possível ler suas macros de %1:
%2

O programa inicia sem macros e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Não foi possível ler suas configurações de %1:
%2

O programa mostra em vez disso o que o teclado contém e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Não foi possível salvar suas configurações em %1:
%2

As alterações serão perdidas quando o programa terminar.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automático)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Foi encontrada uma versão mais recente do firmware. Atualizar o firmware?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nenhum teclado gamer detectado!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Não foi possível salvar suas configurações em keymap.bin; as alterações serão perdidas quando o programa terminar.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n tecla</numerusform>
            <numerusform>%n teclas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n configuração (%1)</numerusform>
            <numerusform>%n configurações (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ainda não aplicado ao teclado: %1.

Aplicar envia antes de o programa terminar; Descartar termina sem enviar.</numerusform>
            <numerusform>Ainda não aplicados ao teclado: %1.

Aplicar envia antes de o programa terminar; Descartar termina sem enviar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Ainda aplicando — aguarde até terminar</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Ainda redefinindo — aguarde até terminar</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>O perfil “%1” não está mais em %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>O atualizador de firmware %1 não foi encontrado ao lado do programa.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Perfis automáticos</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ainda não aplicado ao teclado: %1.

Aplicar envia e depois fecha a janela; Descartar fecha a janela e descarta.</numerusform>
            <numerusform>Ainda não aplicados ao teclado: %1.

Aplicar envia e depois fecha a janela; Descartar fecha a janela e descarta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>O teclado agora tem o perfil %1.</translation>
    </message>
</context>
</TS>
