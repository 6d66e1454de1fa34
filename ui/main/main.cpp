/*
 * Hands the command line to TMainApp::run and returns its result.
 */
#include "tmainapp.h"

int main(int argc, char **argv)
{
    return TMainApp::run(argc, argv);
}
