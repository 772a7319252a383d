#pragma once

#include <QImage>
#include <QStringList>

#include <map>
#include <string>

namespace orbilux {

// Pictures supplied with the application, opened by name ("<folder>/<name>.png",
// the first folder that has it) at their first use and kept for the rest of
// the run: every caller gets the same picture. A picture that cannot be opened
// is not kept, so the next request tries again.
class PictureLibrary {
public:
    explicit PictureLibrary(QStringList folders = {});

    void setFolders(QStringList folders) { folders_ = std::move(folders); }
    const QStringList& folders() const { return folders_; }

    // The picture, or nullptr when it cannot be opened.
    const QImage* picture(const std::string& name);

    // How many times a picture was looked for on disk.
    int openAttempts() const { return openAttempts_; }

private:
    QStringList folders_;
    std::map<std::string, QImage> kept_;
    int openAttempts_ = 0;
};

// The application's one library, looking in the "pictures" data folders.
PictureLibrary& applicationPictures();

// The names of the four pictures supplied with the application: the maker's
// small logo and the pictures of three Overview pages.
inline constexpr const char* QuendrysmallPicture = "Quendrysmall";
inline constexpr const char* PlanetsSolarIntensityPicture = "PlanetsSolarIntensity";
inline constexpr const char* PlanetOrbitalParametersPicture = "PlanetOrbitalParameters";
inline constexpr const char* MilankovitchCyclesPicture = "MilankovitchCycles";

// The four pictures from the application's library.
const QImage* Quendrysmall();
const QImage* PlanetsSolarIntensity();
const QImage* PlanetOrbitalParameters();
const QImage* MilankovitchCycles();

} // namespace orbilux
