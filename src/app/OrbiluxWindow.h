#pragma once

#include "app/SupportDocuments.h"
#include "model/SimulationState.h"
#include "toolkit/Form.h"
#include "toolkit/MenuHandlers.h"
#include "toolkit/PictureExport.h"

#include <QMainWindow>
#include <QSize>

#include <functional>

namespace orbilux {

// What the main window takes from the world outside it, replaceable in tests.
struct ShellServices {
    QStringList docsFolders;
    SupportDocuments::Opener openFile;
    std::function<QSize()> screenSize; // the main screen's width and height
    PictureExport pictureExport;       // Save Diagram's dialog and writer

    static ShellServices standard();
};

// The main window: the navigation panel with its 166 controls, the menu
// commands, and the simulation state that the tabs share. Behaviour is
// plugged in by name through handlers(): each module installs the handlers
// of its controls ("SolScrollBarA_ValueChanged", "PlanetOrbitCanvas_Paint")
// and finds the controls it needs through controls().
class OrbiluxWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1024;
    static constexpr int DesignHeight = 756;
    static constexpr int MinWidth = 1024;
    static constexpr int MinHeight = 700;

    explicit OrbiluxWindow(ShellServices services = ShellServices::standard());
    ~OrbiluxWindow() override;

    // The one main window, made and opened on the first request.
    static OrbiluxWindow* instance();
    static OrbiluxWindow* existing();

    // Construction steps, in this order.
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    // CreateControls in six parts, each making the next 30 controls (the
    // last 16) of the creation order.
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();

    // Places the window on the screen and readies every tab; draws nothing.
    void Event_Open();
    // Ends the program with exit code 0.
    void Event_Close();
    void NavigationTabPanel_Change();

    // Menu commands, each bound to the menu item of its name; the document
    // commands always answer false.
    bool _FileSaveDiagram_Action();
    bool _SupportDocumentsKeyTerms_Action();
    bool _SupportDocumentsEnergyBudgetsandDeclinationCircles_Action();
    bool _SupportDocumentsPlanetDeclinationCircles_Action();
    bool _SupportDocumentsTimeAndDeclinationCircles_Action();
    bool _SupportDocumentsUsingDeclinationCircles_Action();
    bool _SupportDocumentsDealingwithDifferentStarTemperature_Action();
    bool _SupportDocumentsDealingwithDistancefromStar_Action();

    SimulationState& state() { return state_; }
    Form& form() { return *form_; }
    ControlRegistry& controls() { return form_->controls(); }
    HandlerTable& handlers() { return form_->handlers(); }
    MenuHandlers& menuHandlers() { return menuHandlers_; }
    const SupportDocuments& supportDocuments() const { return documents_; }

    // The value of NavigationTabPanel: the shown tab, from 0 ("Overview").
    int tabValue() const;

    // The content area, without the menu bar.
    QSize contentSize() const;
    void setContentHeight(int height);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void installHandlers();
    bool openDocument(const char* itemName);

    ShellServices services_;
    SimulationState state_;
    Form* form_ = nullptr;
    MenuHandlers menuHandlers_;
    SupportDocuments documents_;
};

} // namespace orbilux
