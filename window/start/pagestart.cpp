// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/pagestart.h"

#include <QApplication>
#include <vector>

#include "browser/warmup.h"
#include "browser/webmirror.h"
#include "design/fonts.h"
#include "form/tform1.h"
#include "start/app.h"
#include "start/commandline.h"

namespace quendrix {

namespace {

// Starts the program as a list of steps handed to inTurns(), some of which hand it a further list
// of their own. The steps capture nothing: they share the arguments and the window through
// statics, which outlive startInSteps(). The QApplication has to be made before any widget, and
// the window before it is described or painted.
struct Arguments {
    int argc = 0;
    std::vector<QByteArray> texts; // main()'s own are gone once it returns
    std::vector<char *> argv;
};

} // namespace

void startInSteps(int argc, char *argv[])
{
    static Arguments arguments;
    arguments.texts.assign(argv, argv + argc);
    // The pointers are taken only once every text is in place, as each points into its text's own
    // buffer.
    for (QByteArray &text : arguments.texts)
        arguments.argv.push_back(text.data());
    arguments.argv.push_back(nullptr);
    arguments.argc = argc;
    static quendrix::TForm1 *form = nullptr;
    using namespace quendrix::web;
    // QApplication keeps a reference to argc and needs argv as long as it lives, so it gets the
    // static copies.
    inTurns({warmLogging, warmPlatformLookup, [] { new QApplication(arguments.argc, arguments.argv.data()); },
             [] {
                 std::vector<Step> setUp =
                     quendrix::applicationSetUp(quendrix::requestedLanguage(arguments.argc, arguments.argv.data()));
                 setUp.push_back([] {
                     quendrix::useRequestedContrast(quendrix::asksHighContrast(arguments.argc, arguments.argv.data()));
                 });
                 inTurns(setUp);
             },
             [] { inTurns(loadingFaces()); }, [] { inTurns(warmingControls()); },
             [] {
                 form = new quendrix::TForm1;
                 form->addSecondLanguage(quendrix::secondLanguage(arguments.argc, arguments.argv.data()));
             },
             [] {
                 if (auto *mirror = form->findChild<PageMirror *>())
                     inTurns(mirror->describingAhead());
             },
             [] { warmPainting(form, [] { showPaintedOnce(form); }); }});
}

} // namespace quendrix
