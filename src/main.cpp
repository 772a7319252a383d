/*
 * Runs the early startup step before the application object exists, then runs the application.
 */
#include "app/Orbilux.h"

int main(int argc, char* argv[])
{
    orbilux::Orbilux::EarlyStartup();
    orbilux::Orbilux app(argc, argv);
    return app.run();
}
