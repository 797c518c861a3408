#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// The skin's pictures: which package resource holds which file of the
// Graphics folder, and the pixel size each one is drawn at.
struct PictureEntry
{
    int number = 0;
    QString fileName;
    QSize size;
};

// All pictures in ascending resource number (1..92; 38..40 are unused).
const QList<PictureEntry> &pictureTable();

// Where the program keeps the twin at twice the size of the picture installed
// as fileName with these bytes: "<SHA-1 of the bytes>/<fileName in lower
// case>". Named by the bytes, so that a picture replaced in the Graphics
// folder (a school's own, another course's) finds no twin and is shown as
// it is, never covered by the program's drawing.
QString pictureTwinPath(const QByteArray &installed, const QString &fileName);
