#pragma once

// What the test programs that create a QApplication set before it exists, so
// that no result depends on the machine they run on: Qt's offscreen platform
// unless the caller names another, and none of the desktop's choices of
// style, theme (with its font and palette), scale or font resolution. The
// font is set by each program once the application exists (the program's own
// face and size); the C library's locale is the environment's, since every
// conversion must give the same text in any locale.

#include <QtGlobal>

inline void fixaAmbienteQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* nome : {"QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR"})
        qunsetenv(nome);
}
