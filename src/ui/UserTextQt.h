#pragma once
// The core's marked texts and messages (platform/UserText.h) as the windows
// show them: in the language the program was started in.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "platform/UserText.h"

namespace korvex {

inline QString trText(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

inline QString trText(const char* context, std::u16string_view text) {
    return QCoreApplication::translate(
        context, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUtf8().constData());
}

// A message of the core (korvexctl prints its English) in the window's language.
inline QString trText(const Text& text) {
    const std::string shown = text.shown();
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace korvex
