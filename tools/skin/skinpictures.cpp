/*
 * Gathers every skin drawing into one table keyed by installed file name and draws the picture
 * asked for by that name.
 */
#include "skinpictures.h"

#include "controlpictures.h"
#include "emblempictures.h"
#include "framepictures.h"
#include "toolbarpictures.h"

namespace {

PictureMakers allMakers()
{
    PictureMakers makers;
    addFramePictures(makers);
    addToolbarPictures(makers);
    addControlPictures(makers);
    addEmblemPictures(makers);
    return makers;
}

} // namespace

QImage drawSkinPicture(const QString &fileName, QSize size, int scale)
{
    static const PictureMakers makers = allMakers();
    // value() returns an empty function for an unknown name, which yields the null image.
    const PictureMaker maker = makers.value(fileName);
    return maker ? maker(size, scale) : QImage();
}
