/*
 * Keeps each picture it has opened in a name-keyed map and hands out pointers into it; std::map
 * nodes never move, so those pointers stay valid as more pictures are added. The four accessors go
 * through one library that is created on first use.
 */
#include "toolkit/PictureLibrary.h"

#include "toolkit/DataFolders.h"

#include <QDir>

namespace orbilux {

PictureLibrary::PictureLibrary(QStringList folders) : folders_(std::move(folders)) {}

const QImage* PictureLibrary::picture(const std::string& name)
{
    if (const auto it = kept_.find(name); it != kept_.end())
        return &it->second;
    // Counts lookups that miss the map, once per lookup however many folders are tried: asking
    // twice for a picture no folder has counts 2.
    ++openAttempts_;
    const QString file = QString::fromStdString(name) + QStringLiteral(".png");
    for (const QString& folder : folders_) {
        QImage image(QDir(folder).filePath(file));
        if (!image.isNull())
            return &kept_.emplace(name, std::move(image)).first->second;
    }
    return nullptr;
}

PictureLibrary& applicationPictures()
{
    // A function-local static, built on the first call and then shared by every caller.
    static PictureLibrary library(applicationDataFolders(QStringLiteral("pictures")));
    return library;
}

const QImage* Quendrysmall()
{
    return applicationPictures().picture(QuendrysmallPicture);
}

const QImage* PlanetsSolarIntensity()
{
    return applicationPictures().picture(PlanetsSolarIntensityPicture);
}

const QImage* PlanetOrbitalParameters()
{
    return applicationPictures().picture(PlanetOrbitalParametersPicture);
}

const QImage* MilankovitchCycles()
{
    return applicationPictures().picture(MilankovitchCyclesPicture);
}

} // namespace orbilux
