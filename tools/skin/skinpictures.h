#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Draws one picture at the size it is installed at (in the skin's pixels),
// scale times as many pixels each way: the same drawing, finer.
using PictureMaker = std::function<QImage(QSize size, int scale)>;
// Drawings by the file name the picture is installed under.
using PictureMakers = QHash<QString, PictureMaker>;

// The picture installed as fileName, drawn at size and scale (1 for the
// installed picture, 2 for its twin on screens of twice the pixel density);
// a null image when the skin has no drawing of that name.
QImage drawSkinPicture(const QString &fileName, QSize size, int scale = 1);
