// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PNGBYTES_H
#define PNGBYTES_H

#include <QByteArray>

// PNG files put together byte by byte, for pictures that claim more than a
// test would want to draw.
namespace PngBytes {

// One chunk: its length, type, data and CRC.
QByteArray chunk(const QByteArray &type, const QByteArray &data);
// A whole, valid PNG of `side` x `side` transparent pixels (8-bit RGBA)
// that decodes completely, yet is only a few megabytes at 12000 a side.
QByteArray blank(int side);

}

#endif
