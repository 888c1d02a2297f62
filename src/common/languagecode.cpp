// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/languagecode.h"

#include <QRegularExpression>

namespace PanelForge {

bool isPlainLanguageCode(const QString &lang)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return plain.match(lang).hasMatch();
}

}
