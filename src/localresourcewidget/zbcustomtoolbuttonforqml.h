// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCUSTOMTOOLBUTTONFORQML_H
#define ZBCUSTOMTOOLBUTTONFORQML_H

#include <QHash>
#include <QString>
#include <QToolButton>
#include <QVariant>

// The cell button of the resource grids: a tool button whose look comes
// from five declaration blocks (normal, pressed, checked, hover, disabled)
// and which carries a bag of named values for its owner.
class ZBCustomToolButtonForQML : public QToolButton
{
    Q_OBJECT
public:
    // Where the five look rules live: in the button's own style sheet, or
    // with its owner, in one sheet above many equal buttons (see
    // lookRules) or in a look the owner sets on it instead; each sheet a
    // button is given costs a parse.
    enum class LookSheet { Own, Shared };

    ZBCustomToolButtonForQML(QWidget *parent, const QString &normal, const QString &pressed,
                             const QString &checked, const QString &hover, const QString &disabled,
                             LookSheet sheet = LookSheet::Own);
    ~ZBCustomToolButtonForQML() override;

    // The five rules of the look, each selecting the button by its object
    // name behind `scope` (empty, or a selector and a combinator).
    static QString lookRules(const QString &scope, const QString &normal, const QString &pressed,
                             const QString &checked, const QString &hover, const QString &disabled);

    QVariant getCustomProperty(const QString &key) const;
    void setCustomProperty(const QString &key, const QVariant &value);

    // The untruncated caption, as the grid handed it in; the shown text
    // may be shortened.
    QString fullText() const { return m_strText; }
    void setFullText(const QString &text) { m_strText = text; }

private:
    QString m_strText;
    QHash<QString, QVariant> m_properties;
    QString m_strNormal;
    QString m_strPressed;
    QString m_strChecked;
    QString m_strHover;
    QString m_strDisabled;
};

#endif
