// The title and version, as macros because the resource compiler reads them too.
#pragma once

#define APP_TITLE "Tockmere"
#define APP_MAJOR 4
#define APP_MINOR 0
#define APP_REVISION 0
#define APP_VERSION_TEXT "4.00"
