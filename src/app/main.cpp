/*
 * Program entry: hands the arguments to the application object and returns its result as the exit
 * code.
 */
#include "app/CZerkalApp.h"

int main(int argc, char** argv) {
    return korvex::CZerkalApp().InitInstance(argc, argv);
}
