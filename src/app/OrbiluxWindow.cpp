/*
 * Builds and runs the main window. The constructor lays out the Form, fills it with controls,
 * binds the menu commands and installs each tab's handlers, in that order, because each step uses
 * what the one before made. Event_Open then sizes and places the window, resets the shared
 * SimulationState and shows the challenge introductions. Closing the window ends the program.
 * Document folders, the file opener, the screen size and picture export come in through
 * ShellServices, so tests can replace them.
 */
#include "app/OrbiluxWindow.h"

#include "app/BigIdeasWindow.h"
#include "app/MainMenuBar.h"
#include "app/WindowPlacement.h"
#include "content/BigIdeasHandlers.h"
#include "content/ChallengeHandlers.h"
#include "content/PageHandlers.h"
#include "controls/ParameterRows.h"
#include "export/SaveDiagram.h"
#include "toolkit/CreateOnce.h"
#include "toolkit/PictureLibrary.h"
#include "toolkit/TabPanel.h"
#include "toolkit/TextArea.h"
#include "views/daily/DailyTrendsHandlers.h"
#include "views/earth/EarthComparisonHandlers.h"
#include "views/orbit/PlanetOrbitHandlers.h"
#include "views/planet/PlanetViewHandlers.h"
#include "views/yearly/YearlyTrendsHandlers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace orbilux {
namespace {

constexpr Rgb Ivory{0xFF, 0xFF, 0xF0};

// The menu commands by item name, in the order they are registered.
constexpr std::pair<const char*, bool (OrbiluxWindow::*)()> MenuCommands[] = {
    {"FileSaveDiagram", &OrbiluxWindow::_FileSaveDiagram_Action},
    {"SupportDocumentsKeyTerms", &OrbiluxWindow::_SupportDocumentsKeyTerms_Action},
    {"SupportDocumentsEnergyBudgetsandDeclinationCircles",
     &OrbiluxWindow::_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action},
    {"SupportDocumentsPlanetDeclinationCircles", &OrbiluxWindow::_SupportDocumentsPlanetDeclinationCircles_Action},
    {"SupportDocumentsTimeAndDeclinationCircles", &OrbiluxWindow::_SupportDocumentsTimeAndDeclinationCircles_Action},
    {"SupportDocumentsUsingDeclinationCircles", &OrbiluxWindow::_SupportDocumentsUsingDeclinationCircles_Action},
    {"SupportDocumentsDealingwithDifferentStarTemperature",
     &OrbiluxWindow::_SupportDocumentsDealingwithDifferentStarTemperature_Action},
    {"SupportDocumentsDealingwithDistancefromStar",
     &OrbiluxWindow::_SupportDocumentsDealingwithDistancefromStar_Action},
};

} // namespace

ShellServices ShellServices::standard()
{
    return {SupportDocuments::standardFolders(), SupportDocuments::systemOpener(), [] {
                const QScreen* screen = QGuiApplication::primaryScreen();
                // With no primary screen the design size of 1024 by 756 is returned, so Event_Open
                // can still place the window.
                return screen ? screen->size() : QSize(OrbiluxWindow::DesignWidth, OrbiluxWindow::DesignHeight);
            },
            PictureExport()};
}

// documents_ is built from members of services_; this works because services_ is declared first in
// the class and so has already been moved in.
OrbiluxWindow::OrbiluxWindow(ShellServices services)
    : services_(std::move(services)), documents_(services_.docsFolders, services_.openFile)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    installHandlers();
}

OrbiluxWindow::~OrbiluxWindow() = default;

OrbiluxWindow* OrbiluxWindow::instance()
{
    // The second lambda runs Event_Open on the window just made, so the first caller gets a
    // placed, ready window.
    return CreateOnce<OrbiluxWindow>::get([] { return new OrbiluxWindow; },
                                           [](OrbiluxWindow* window) { window->Event_Open(); });
}

OrbiluxWindow* OrbiluxWindow::existing()
{
    return CreateOnce<OrbiluxWindow>::existing();
}

void OrbiluxWindow::Layout()
{
    setMenuBar(MainMenuBar::instance());
    // The Form works in the 1024 by 756 design size; it may shrink to 700 high but never below
    // 1024 wide.
    form_ = new Form(QSize(DesignWidth, DesignHeight), Ivory, this);
    form_->setMinimumSize(MinWidth, MinHeight);
    form_->setMaximumSize(32000, 32000);
    form_->setPictureSource([](const std::string& name) { return applicationPictures().picture(name); });
    setCentralWidget(form_);
    setWindowTitle(QStringLiteral("Quendry: Orbilux"));
    // The records place the controls in the content area; the menu bar, where
    // the platform puts it inside the window, comes on top of that.
    resize(DesignWidth, DesignHeight + menuBar()->sizeHint().height());
}

void OrbiluxWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    // This runs after all six parts, so every control exists when the keyboard order is applied.
    form_->applyKeyboardOrder();
}

void OrbiluxWindow::AddMenuHandlers()
{
    for (const auto& [item, command] : MenuCommands)
        menuHandlers_.add(item, [this, command = command] { return (this->*command)(); });
    bindMenuHandlers(menuBar(), menuHandlers_, this);
}

void OrbiluxWindow::installHandlers()
{
    HandlerTable& h = handlers();
    // Handlers are keyed by control name and event, here the Change event of NavigationTabPanel.
    h.install("NavigationTabPanel_Change", [this] { NavigationTabPanel_Change(); });
    installParameterControls(h, controls(), state_);
    installPlanetOrbitHandlers(h, controls(), state_);
    installPlanetViewHandlers(h, controls(), state_);
    installDailyTrendsHandlers(h, controls(), state_);
    installYearlyTrendsHandlers(h, controls(), state_);
    installEarthComparisonHandlers(h, controls(), state_);
    installChallengeHandlers(h, controls(), state_);
    // The Big Ideas window is reached through these lambdas, so it is looked up only when a
    // handler calls them, not at install time.
    installBigIdeasHandlers(h, controls(), state_,
                            {[] { return BigIdeasWindow::instance()->BigIdeasTextArea(); },
                             [] { BigIdeasWindow::instance()->showInFront(); }});
    installPageHandlers(h, controls(), applicationPictures());
}

bool OrbiluxWindow::_FileSaveDiagram_Action()
{
    return SaveDiagram(state_, controls(), tabValue(), services_.pictureExport);
}

bool OrbiluxWindow::openDocument(const char* itemName)
{
    // The item name must match an entry in the support document list, since the lookup's result is
    // dereferenced.
    return documents_.open(*findSupportDocument(itemName));
}

bool OrbiluxWindow::_SupportDocumentsKeyTerms_Action()
{
    return openDocument("SupportDocumentsKeyTerms");
}

bool OrbiluxWindow::_SupportDocumentsEnergyBudgetsandDeclinationCircles_Action()
{
    return openDocument("SupportDocumentsEnergyBudgetsandDeclinationCircles");
}

bool OrbiluxWindow::_SupportDocumentsPlanetDeclinationCircles_Action()
{
    return openDocument("SupportDocumentsPlanetDeclinationCircles");
}

bool OrbiluxWindow::_SupportDocumentsTimeAndDeclinationCircles_Action()
{
    return openDocument("SupportDocumentsTimeAndDeclinationCircles");
}

bool OrbiluxWindow::_SupportDocumentsUsingDeclinationCircles_Action()
{
    return openDocument("SupportDocumentsUsingDeclinationCircles");
}

bool OrbiluxWindow::_SupportDocumentsDealingwithDifferentStarTemperature_Action()
{
    return openDocument("SupportDocumentsDealingwithDifferentStarTemperature");
}

bool OrbiluxWindow::_SupportDocumentsDealingwithDistancefromStar_Action()
{
    return openDocument("SupportDocumentsDealingwithDistancefromStar");
}

int OrbiluxWindow::tabValue() const
{
    return form_->tabPanel()->value();
}

QSize OrbiluxWindow::contentSize() const
{
    return form_->size();
}

void OrbiluxWindow::setContentHeight(int height)
{
    // The window is the form plus the menu bar's height: with a 22-high bar, a content height of
    // 700 gives a 722-high window.
    const int extra = menuBar()->sizeHint().height();
    form_->resize(form_->width(), height);
    resize(width(), height + extra);
}

void OrbiluxWindow::Event_Open()
{
    const QSize screen = services_.screenSize();
    const WindowPlacement place =
        placeWindow(screen.width(), screen.height(), contentSize().width(), contentSize().height(), MinHeight);
    // When place.fitted is set, the content shrinks to MinHeight (700) and the Big Ideas window is
    // made just as high.
    if (place.fitted) {
        setContentHeight(MinHeight);
        BigIdeasWindow::instance()->resize(BigIdeasWindow::instance()->width(), MinHeight);
    }
    move(place.left, place.top);
    // In either case the Big Ideas window is matched to the content height, then kept hidden until
    // asked for.
    BigIdeasWindow::instance()->resize(BigIdeasWindow::instance()->width(), contentSize().height());
    BigIdeasWindow::instance()->hide();

    // CR (character 13) must be set before showChallengeIntroductions, which takes it as its line
    // break; Tab is character 9.
    state_.CR = std::string(1, char(13));
    state_.Tab = std::string(1, char(9));
    state_.setStartingParameters();
    showChallengeIntroductions(controls(), state_.CR);
    state_.setAngleConstants();
}

void OrbiluxWindow::Event_Close()
{
    QCoreApplication::exit(0);
}

void OrbiluxWindow::NavigationTabPanel_Change()
{
    // Keeps the shared state's panel number equal to the shown tab.
    state_.CurrentPanelNumber = tabValue();
}

void OrbiluxWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing this window ends the whole program, even while the Big Ideas window is open.
    Event_Close();
}

} // namespace orbilux
