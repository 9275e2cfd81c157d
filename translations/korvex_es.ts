<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>no se encontró ninguno</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Escritorio: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Escritorio: %1 — siguiendo la ventana en primer plano</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Escritorio: %1 — sin seguir nada (los perfiles automáticos están desactivados)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>En primer plano: nada</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>En primer plano: %1 (ignorada: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>En primer plano: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Quedarse con el perfil actual</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Volver al perfil elegido a mano</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Usar el perfil %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activados</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivados</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>fijados a mano</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>esperando: cambios sin guardar en un perfil</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>en pausa durante %1 s (más de cinco cambios en 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>en pausa durante %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>sin seguir: %1</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>El programa ya está en ejecución.</translation>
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
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Viento lateral</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulación</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Gotas de lluvia</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Vórtice</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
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
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Reproductor multimedia</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Detener/Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Volumen +</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Volumen −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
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
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Administrador de tareas</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>reproduce la macro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>reproduce una macro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>como de fábrica</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>envía %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>reproduce %1</translation>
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
        <translation>Elija un subelemento</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Simple/Combinación</translation>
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
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestor de macros</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Elegir macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Secuencia de teclas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Grabar
retardos entre
teclas</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Elija una macro para grabar
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Elija una macro para eliminar
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Edite el retardo seleccionado
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>La macro está llena: los eventos que no cabían se han omitido.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Ya existe una macro con ese nombre.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>¿Confirmar la eliminación?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Iluminación</translation>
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
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Dirección arriba</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Dirección abajo</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Dirección derecha</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Dirección izquierda</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestor de macros</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Color 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Color 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Color 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Color 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Color 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Modo juego activado</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Modo juego desactivado</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo juego</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Bloqueo Win activado</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Bloqueo Win desactivado</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Ajuste del tiempo de respuesta</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Tasa de sondeo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Bloqueo Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Haga clic en una tecla para darle una nueva función.   Efectos DIY: cambie a DIY y haga clic en una tecla para pintarla.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Tecla reasignada, o la tecla bajo el ratón</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: la tecla que se está coloreando</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Los cambios llegan al teclado cuando pulsa Aplicar.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>¿Volver a los ajustes de fábrica?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Elegir el efecto</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Elegir modo juego y bloqueo Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Elegir el tiempo de respuesta</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Elegir la tasa de sondeo</translation>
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
        <translation>Restaurando los ajustes de fábrica…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Aplicando  ·  paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Restaurando los ajustes de fábrica  ·  paso %1 de %2: %3</translation>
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
        <translation>cambios sin aplicar</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>perfiles automáticos %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>No se pudo leer una parte del teclado — haga clic aquí para leerla de nuevo</translation>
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
        <translation>Iluminación desde un cliente OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Iluminación desde el cliente OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>efecto</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>colores</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>colores DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>modo juego</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>bloqueo Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>tiempo de respuesta</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>tasa de sondeo</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>asignación de teclas</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>brillo</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>color</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>dirección</translation>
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
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Vacío, nada que cargar: %1. Guardar llena un perfil.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Aún no hay perfiles. Haga clic en Nuevo para conservar los ajustes actuales como perfil.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Haga doble clic en un nombre para renombrarlo.
Clic derecho en la lista para más opciones.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Elija un perfil para copiar
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Elija un perfil para guardar
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Elija un perfil para abrir
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Elija un perfil para eliminar
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>¿Eliminar el perfil seleccionado?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Sus teclas inician programas o abren archivos:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>¿Cargar el perfil %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>¿Reemplazar el perfil %1 por %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Archivos bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Solo se pueden crear seis perfiles como máximo
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Debe quedar al menos un perfil
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>un perfil nuevo</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Cargar %1 reemplaza cambios que ningún perfil guarda.

Guardar los guarda primero en %2; Descartar carga %1 sin ellos.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Acerca de Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>efecto</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>color</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>modo juego</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>tasa de sondeo</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>tiempo de respuesta</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>asignación de teclas</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>teclas activas</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>ranura de macro</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>tabla DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>No hay bandeja del sistema: Korvex se minimiza en vez de ocultarse. Para tener un icono, active la extensión AppIndicator de GNOME.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>No hay bandeja del sistema: Korvex se minimiza en vez de ocultarse. Para tener un icono, añada el widget Bandeja del sistema a un panel.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>No hay bandeja del sistema: Korvex se minimiza en vez de ocultarse. Para tener un icono, ejecute un panel con bandeja del sistema.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Aquí no hay bandeja y sway no minimiza ninguna ventana: Cerrar y el botón de minimizar dejan Korvex abierto. Para un icono en la bandeja, usa la bandeja de swaybar o el módulo tray de waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Aquí no hay bandeja e Hyprland no minimiza ninguna ventana: Cerrar y el botón de minimizar dejan Korvex abierto. Para un icono en la bandeja, ejecuta una barra con bandeja, como waybar.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Perfiles automáticos...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Iniciar con la sesión</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>El idioma cambia la próxima vez que se inicie Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Acerca de Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Aún no hay perfiles</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Perfiles automáticos: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Servidor SDK de OpenRGB (puerto %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Servidor SDK de OpenRGB</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>El servidor SDK de OpenRGB no puede funcionar: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Tecla de perfil</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Ahora ninguna tecla cambia de perfil.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Ahora %1 pasa al perfil siguiente desde cualquier perfil.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>«Aplicar» la envía al teclado.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Perfiles automáticos</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Seguir a la aplicación en primer plano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Añadir una regla para esta aplicación</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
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
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Si ninguna regla coincide:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell activó la extensión.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no existe)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Usar el perfil %1 (no existe)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>%1 (junto a Mayús izquierda)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Asignación de tecla</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Elija una tecla de la lista…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: elegir…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Esperando la tecla que asignar</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Pulse Intro y luego la tecla que asignar</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Esa tecla no se puede asignar; elija otra.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Archivos de sonido (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Archivos mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Archivos txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Elija una carpeta
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>La ruta tiene %1 caracteres; una tecla puede guardar como máximo %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Tecla actual: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Pulse ahora las teclas a la vez (hasta tres).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Pulse ahora la tecla.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Se toman todas las teclas, también Tab y Esc, hasta que las suelte.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Haga clic en un campo (o pulse Intro en él) y luego la tecla o teclas. Las teclas que el escritorio se reserva (Impr Pant, Super, Alt+Tab) pueden no llegar: elíjalas de la lista.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Lanzadores (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Un programa…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Perfil siguiente</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Grabar antes</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Grabar después</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Insertar botón del ratón</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Insertar retardo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Elegir macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Secuencia de teclas</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Grabar retardos entre teclas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Pulse la tecla que insertar</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Grabando</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pausa detiene la grabación. Las teclas que el escritorio se reserva (Super, Alt+Tab) pueden no llegar.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Las teclas se graban mientras esta ventana tiene el foco. Las teclas que el escritorio se reserva (Super, Alt+Tab) pueden no llegar.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Clic derecho (o la tecla Menú) para más opciones. Doble clic en un retardo para cambiarlo.</translation>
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
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>No se pudieron recibir avisos de dispositivos</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>No se pudieron leer sus macros de %1:
%2

El programa se inicia sin macros y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>No se pudieron leer sus ajustes de %1:
%2

El programa muestra en su lugar lo que tiene el teclado y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>No se pudieron guardar sus ajustes en %1:
%2

Los cambios se perderán al cerrar el programa.</translation>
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
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Se ha encontrado una versión de firmware más reciente. ¿Actualizar el firmware?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>¡No se ha detectado ningún teclado gaming!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>No se pudieron guardar sus ajustes en keymap.bin; los cambios se perderán al cerrar el programa.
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
            <numerusform>%n ajuste (%1)</numerusform>
            <numerusform>%n ajustes (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 aún no se ha aplicado al teclado.

Aplicar lo envía antes de cerrar el programa; Descartar lo cierra sin enviarlo.</numerusform>
            <numerusform>%1 aún no se han aplicado al teclado.

Aplicar los envía antes de cerrar el programa; Descartar lo cierra sin enviarlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Aún se está aplicando — espere a que termine</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Aún se está restableciendo — espere a que termine</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>El perfil «%1» ya no está en %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>No se encontró el actualizador de firmware %1 junto al programa.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Perfiles automáticos</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 aún no se ha aplicado al teclado.

Aplicar lo envía y después cierra la ventana; Descartar la cierra y lo desecha.</numerusform>
            <numerusform>%1 aún no se han aplicado al teclado.

Aplicar los envía y después cierra la ventana; Descartar la cierra y los desecha.</numerusform>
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
        <translation>El teclado tiene ahora el perfil %1.</translation>
    </message>
</context>
</TS>
