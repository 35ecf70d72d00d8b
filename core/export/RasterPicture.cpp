#include "export/RasterPicture.h"

#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "export/ExportScene.h"

namespace quillon {

QImage renderPicture(const ExportScene& scene, const PictureLook& look, bool showPartNames) {
    DrawingSurface surface;
    setLook(surface, look);
    surface.setDevice(scene.logicalDpi(), scene.devicePixelRatio());
    surface.setOuterSize(scene.width(), scene.height());
    BoardRenderer renderer;
    renderer.drawBoard(scene.model(), showPartNames, surface);
    QImage image = surface.copyImage();
    if (image.isNull()) return image;
    // A partial pixel of the outer size counts as a whole one: at most one more each way.
    if (image.size() != scene.pixels()) image = image.copy(QRect(QPoint(0, 0), scene.pixels()));
    image.setDevicePixelRatio(1);
    const double dpi = scene.logicalDpi() * scene.devicePixelRatio();
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

}  // namespace quillon
