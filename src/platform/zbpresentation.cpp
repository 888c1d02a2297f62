#include "platform/zbpresentation.h"

ZBPresentation::ZBPresentation(QObject *parent)
    : QObject(parent)
{
}
