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
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Se eliminó el perfil «%1»: sus reglas de perfiles automáticos están desactivadas.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>No se guardaron los ajustes de perfiles automáticos: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>No existe la regla %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Ya hay %1 reglas.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Una regla necesita algo que reconocer.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Una regla necesita un perfil.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>La regla %1 ya reconoce %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Esa regla no existe.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Indique el perfil al que volver.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>el teclado no lo aceptó.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Los perfiles automáticos vuelven a cambiar.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Los perfiles automáticos esperan: los ajustes del teclado tienen cambios que no están en ningún perfil. Guárdelos en un perfil o descártelos.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Perfiles automáticos en pausa durante un minuto: el perfil cambió más de cinco veces en 30 segundos.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>No se cambió al perfil «%1»: %2</translation>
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
    <name>Files</name>
    <message>
        <source>a keyboard state</source>
        <translation>un estado del teclado</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>no se reemplaza %1: es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>no se puede leer %1: es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>no se puede escribir %1: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; no se cambió nada</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>no se reemplaza %1: %2 es un enlace simbólico de otro usuario</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>no se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>no se puede seguir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>no se puede crear un archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>no se pueden fijar los permisos de %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>no se puede volcar %1 al disco: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>no se reemplaza %1: es mayor que los archivos de este programa</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; el cambio se completará en el próximo inicio</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>no se reemplaza %1 por %2: existe y no lo es (%n byte); indique un archivo nuevo o pida reemplazarlo</numerusform>
            <numerusform>no se reemplaza %1 por %2: existe y no lo es (%n bytes); indique un archivo nuevo o pida reemplazarlo</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>no se usa la carpeta de perfiles %1: %2 es un enlace simbólico de otro usuario</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>no se guarda %1, que no se pudo leer al inicio: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 supera los %2 KiB: no es el archivo de ajustes de este programa</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 no es un objeto JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 no es un objeto JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>no se cambia %1, que no se pudo leer: %2; se deja como está hasta que se repare o se elimine</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>no se reemplaza %1: se convirtió en otro archivo mientras se guardaba</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>no está definido XDG_CONFIG_HOME ni HOME; no hay carpeta de inicio automático</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell no conoce la extensión «Korvex focus» (focus@korvex.org): instale la extensión del paquete y cierre y vuelva a abrir la sesión una vez para que el shell la encuentre.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>La extensión de GNOME Shell «Korvex focus» falló.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>La extensión de GNOME Shell «Korvex focus» falló: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>La extensión de GNOME Shell «Korvex focus» no admite esta versión de GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell aún está instalando la extensión «Korvex focus».</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>La extensión de GNOME Shell «Korvex focus» no está activada: pulse Activar (o actívela en Extensiones).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>No se puede acceder al bus de sesión, y GNOME solo informa de la ventana en primer plano a través de él.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell no está en el bus de sesión.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell no responde en el bus de sesión.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell no responde en el bus de sesión: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>La extensión de GNOME Shell «Korvex focus» está activada pero no responde.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>No se puede acceder al bus de sesión, y KWin solo informa de la ventana en primer plano a través de él.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>No se puede poner el objeto de foco en el bus de sesión.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>No hay carpeta de ejecución (XDG_RUNTIME_DIR) donde poner el script de KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>No se puede escribir el script de KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin no cargó el script de foco.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin no cargó el script de foco: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin cargó el script de foco pero no lo ejecutó.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Este escritorio Wayland (sin nombre) aún no es compatible: no dice nada a los programas corrientes sobre la ventana en primer plano, y X11 solo vería las ventanas de programas X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Este escritorio Wayland (%1) aún no es compatible: no dice nada a los programas corrientes sobre la ventana en primer plano, y X11 solo vería las ventanas de programas X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>No se encontró ninguna sesión de escritorio (no está definido WAYLAND_DISPLAY ni DISPLAY).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>En GNOME solo la ventana de Korvex puede ver la ventana en primer plano (mediante su extensión del Shell); korvexctl no puede.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>En KDE Plasma solo la ventana de Korvex puede ver la ventana en primer plano (KWin se lo dice a sus propios scripts, y la ventana carga uno); korvexctl no puede.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>El motor de foco «%1» aún no es compatible.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE no está definido: esto no parece una sesión de Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>No se puede acceder al socket de eventos de Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>El socket de peticiones de Hyprland no respondió en %1 ms: las ventanas se siguen sin su proceso, así que las reglas exe: no coinciden.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland cerró su socket de eventos.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK no está definido: esto no parece una sesión de sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>No se puede acceder a sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Se perdió la conexión con sway: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>No se puede acceder al compositor Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Este compositor Wayland aún no es compatible: no ofrece el protocolo wlr-foreign-toplevel, así que no dice nada a los programas corrientes sobre la ventana en primer plano.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Se perdió el compositor Wayland: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>No se puede conectar con el servidor X (DISPLAY no está definido).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>No se puede conectar con el servidor X %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Se perdió la conexión con el servidor X.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>No se puede vigilar Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Preguntando a GNOME Shell si la extensión «Korvex focus» está activada.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Pidiendo a KWin que ejecute el script de foco.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Preguntando a sway qué ventana está en primer plano.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell no activó la extensión: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell aún no conoce la extensión «Korvex focus»: cierre y vuelva a abrir la sesión una vez y luego actívela.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>no se puede vigilar: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway no aceptó las peticiones</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway no envió su árbol de ventanas</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway no aceptó la suscripción</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway rechazó la suscripción</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway la cerró</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway envió algo que no es IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway envió un mensaje demasiado grande</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway no respondió en %1 ms</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>el compositor cerró la conexión</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>el compositor dejó de informar de sus ventanas</translation>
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
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>El teclado no está conectado; no se le envió nada.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>El teclado aún se está leyendo; no se envió nada. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>El teclado no confirmó una escritura, así que los ajustes no se aplicaron. Compruebe el cable e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>El teclado dejó de responder a mitad, así que la operación no terminó. Compruebe el cable e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>El teclado está ocupado con otro Aplicar o con la vuelta a los ajustes de fábrica; no se envió nada. Inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Los ajustes contienen un valor que el teclado no conoce: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>El teclado aceptó los ajustes, pero no se pudieron guardar: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>el teclado está ocupado con Aplicar o con la vuelta a los ajustes de fábrica; inténtelo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>No se pudo leer keymap.bin al inicio; la iluminación no se guardó: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>el canal de órdenes (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>el canal de eventos (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 se abre en %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 se abre</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: ¡No se ha detectado ningún teclado gaming!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>no se encontró %1: el teclado está, pero ninguna de sus interfaces lleva ese nombre (korvexctl devices --report ARCHIVO escribe lo que tiene)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 en %2 no se puede abrir (permiso denegado): instale la regla de udev, vea korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 no se puede abrir (permiso denegado): instale la regla de udev, vea korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 en %2 está ocupado: otro programa lo tiene</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 está ocupado: otro programa lo tiene</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 en %2 no se pudo abrir</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 no se pudo abrir</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>¡No se ha detectado ningún teclado gaming!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>No hay ninguna tecla con el índice %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>La ruta elegida es demasiado larga: para una tecla se pueden guardar como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Solo las primeras %1 macros se pueden guardar en el teclado; elija una de ellas.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>La tecla se cambió pero no se guardó: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>No hay ningún archivo que abrir.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Ninguna aplicación del escritorio abrió %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 es demasiado grande para ser un lanzador.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 no es un lanzador: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 es un enlace sin dirección (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 es un lanzador de tipo %2, que no inicia nada.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 no puede iniciarse: el programa que necesita (TryExec=%2) no está instalado.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 no tiene línea Exec: no indica nada que iniciar.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: su línea Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 no tiene ningún programa en su línea Exec.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 no puede iniciarse: no se encontró su programa %2.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 se ejecuta en un terminal (Terminal=true) y no se encontró ninguno: defina TERMINAL con el suyo o instale xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 no puede iniciarse: su carpeta (Path=%2) no existe.</translation>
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
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Esta tecla reproducía una macro eliminada y vuelve a su valor predeterminado: %1</numerusform>
            <numerusform>Estas teclas reproducían una macro eliminada y vuelven a su valor predeterminado: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>No se pudieron guardar las asignaciones de tecla: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>No se pudieron guardar las macros: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Las macros no se cambiaron: no se pudo leer %1 al inicio (%2) y aún contiene sus macros</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Las macros no se cambiaron: no se pudo leer %1 al inicio (%2) y no se podrían conservar las teclas asignadas a macros</translation>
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
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>«%1» no es una dirección IPv4 ni IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>el puerto %1 está ocupado</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>todos los puertos del %1 al %2 están ocupados</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>no se puede escuchar: %1</translation>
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
            <numerusform>%n ajuste (%1)</numerusform>
            <numerusform>%n ajustes (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Aún no aplicado y perdido con el restablecimiento: %1.</translation>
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
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>nada que conservar</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>El perfil «%1»</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 no es un perfil de teclado: contiene %n byte, y un perfil contiene %2 bytes (%3 en uno antiguo sin asignaciones de tecla).</numerusform>
            <numerusform>%1 no es un perfil de teclado: contiene %n bytes, y un perfil contiene %2 bytes (%3 en uno antiguo sin asignaciones de tecla).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 no es un perfil de teclado: contiene %n byte o más, y un perfil contiene %2 bytes (%3 en uno antiguo sin asignaciones de tecla).</numerusform>
            <numerusform>%1 no es un perfil de teclado: contiene %n bytes o más, y un perfil contiene %2 bytes (%3 en uno antiguo sin asignaciones de tecla).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 está vacío: solo contiene ceros, ningún ajuste (las versiones antiguas creaban así los perfiles nuevos). No se cargó nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un perfil necesita un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>«%1» no puede ser un nombre de perfil.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Un nombre de perfil no puede contener «/».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Un nombre de perfil no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Ese nombre es demasiado largo: un nombre de perfil tiene como máximo %1 bytes, este tiene %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>La carpeta de perfiles contiene %n archivo de perfil más; solo se listan los seis primeros por nombre.</numerusform>
            <numerusform>La carpeta de perfiles contiene %n archivos de perfil más; solo se listan los seis primeros por nombre.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Ya hay un perfil llamado «%1».</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>La carpeta de perfiles ya contiene un archivo llamado «%1».</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>En el lugar de la carpeta de perfiles %1 hay algo que no es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>No se puede crear la carpeta de perfiles %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>No se pudo crear el perfil «%1»</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>No hay ningún perfil seleccionado.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>No se pudo crear la copia de «%1»</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>ya existe un archivo llamado «%1»</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>no se puede cambiar el nombre de «%1» a «%2»: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>No se pudo eliminar el perfil «%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>El perfil «%1» no se guardó</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>El perfil «%1» se guardó, pero no se exportó</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>El perfil «%1» no se guardó; no se importó nada</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>El perfil «%1» no se exportó</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>La tecla de perfil espera: los ajustes del teclado tienen cambios que no están en ningún perfil. Guárdelos en un perfil o descártelos, y el cambio se hará después.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>No hay ningún perfil llamado «%1».</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>no se cambia el estado de trabajo: no se pudo leer %1 al inicio: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Los perfiles no se cambiaron: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>No se pudo guardar el estado de trabajo, así que no se cambió nada: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>El estado de trabajo no se guardó: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>El perfil cargado no se registró: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>No se cambió el nombre del perfil: no se pudieron guardar los ajustes que lo nombran</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>No se eliminó el perfil: no se pudieron guardar los ajustes que lo nombran</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>No hay perfiles a los que cambiar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>«%1» es el único perfil; no hay otro al que cambiar.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 es la tecla de perfil: la acción que este perfil le da espera en su archivo hasta que se desactive la tecla de perfil.</translation>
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
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Aquí no hay bandeja y nada aquí devuelve una ventana minimizada: Cerrar y el botón de minimizar dejan Korvex abierto. Para tener un icono, ejecute un panel con bandeja del sistema.</translation>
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
