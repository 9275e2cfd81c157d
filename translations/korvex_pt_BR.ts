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
