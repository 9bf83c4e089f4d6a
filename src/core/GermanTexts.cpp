#include "core/GermanTexts.h"

#include <array>

namespace vyk::core {

namespace {

constexpr LangText kMain[] = {
    {"FormCaption", "Computersimulation: Irrflüge"},
    {"mi10", "1.0"},
    {"mi11", "1.1"},
    {"mi12", "1.2"},
    {"mi13", "1.3"},
    {"mi21", "2.1"},
    {"mi22", "2.2"},
    {"miAbout", "Info"},
    {"miLanguage", "DE/en"},
    {"Msg01", "VYK: simulation of random walks\\rVersion: "},
    {"Msg02",
     "\\r\\rVYK is developed and maintained by the VYK project.\\r"
     "It is free software: use it, copy it and pass it on.\\r"
     "\\r"
     "Suggestions for improvement are always welcome - please send them to the VYK project.\\r"},
};

constexpr LangText kF10[] = {
    {"FormCaption", "1.0: 1D-Irrflug"},
    {"LabelNumOfSteps", "Anzahl Schritte"},
    {"LabelSteps", "Schritte"},
    {"LabelSum", "Summe (= R)"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Msg01", "Bitte geben Sie eine Schrittanzahl ein."},
};

constexpr LangText kF11[] = {
    {"FormCaption", "1.1: Gaussverteilungen"},
    {"LabelNumOfWalks", "Anzahl Irrflüge"},
    {"LabelStepsPerWalk", "Schritte pro Irrflug"},
    {"LabelRe", "R"},
    {"LabelRe2", "R²"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Btn_Copy[0]", "Copy to Clipboard"},
    {"Msg01", "Bitte geben Sie die Anzahl der Irrflüge ein."},
    {"Msg02", "Bitte geben Sie eine Schrittanzahl ein."},
    {"CopyTxt[0]", "Irrflüge: "},
    {"CopyTxt[1]", "Schritte: "},
    {"CopyTxt[2]", "R"},
    {"CopyTxt[3]", "R²"},
};

constexpr LangText kF12[] = {
    {"FormCaption", "1.2: Mittlerer Fehler des Mittelwerts"},
    {"LabelSteps", "Schritte"},
    {"LabelWalksPerMean", "Irrflüge / Mittelwert"},
    {"LabelMeanOf", "Mittelwerte"},
    {"LabelMeanRe", "<R>"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Btn_Copy[0]", "Copy to Clipboard"},
    {"Msg01", "Bitte geben Sie die Anzahl der Schritte pro Irrflug ein."},
    {"Msg02", "Bitte geben Sie die Anzahl der Irrflüge pro Mittelwert ein."},
    {"Msg03", "Bitte geben Sie die Anzahl der Mittelwerte ein."},
    {"CopyTxt[0]", "Schritte:"},
    {"CopyTxt[1]", "Irrflüge/Mittelwert:"},
    {"CopyTxt[2]", "Mittelwerte"},
    {"CopyTxt[3]", "<R>"},
};

constexpr LangText kF13[] = {
    {"FormCaption", "1.3: Variable Schrittweite"},
    {"LabelWalks", "Irrflüge"},
    {"LabelMaxStep", "Schrittweite"},
    {"LabelSteps", "Schritte"},
    {"LabelRe", "R"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Btn_Copy[0]", "Copy to Clipboard"},
    {"Msg01", "Bitte geben Sie die maximale Schrittlänge ein."},
    {"Msg02", "Bitte geben Sie die Anzahl der Irrflüge ein."},
    {"Msg03", "Bitte geben Sie eine Schrittanzahl ein."},
    {"CopyTxt[0]", "Irrflüge:"},
    {"CopyTxt[1]", "lamda"},
    {"CopyTxt[2]", "Schritte:"},
    {"CopyTxt[3]", "R"},
    {"CopyTxt[4]", "(max)"},
};

constexpr LangText kF21[] = {
    {"FormCaption", "2.1: 2D-Irrflug (Illustration)"},
    {"LabelSteps", "Schritte"},
    {"LabelDelay", "Verzögerung"},
    {"LabelRe", "R="},
    {"LabelZoom", "Zoom:"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Msg01", "Bitte geben Sie eine Schrittanzahl ein."},
    {"Msg02", "Fehler: Dimension außerhalb der Grenzen."},
    {"PaintBoxHint", "Skalieren: Mausrad, Verschieben: linke Maustaste, Zentrieren: rechte Maustaste"},
};

constexpr LangText kF22[] = {
    {"FormCaption", "2.2: Einstein-Smoluchowski-Beziehung und Skalengesetz"},
    {"LabelStepLength", "Schrittweite"},
    {"LabelDimension", "Dimension"},
    {"LabelExp", "Exponent"},
    {"LabelNumOfMeans", "Anzahl Mittelwerte"},
    {"LabelNumOfSteps", "Anzahl Schritte"},
    {"LabelMeanOf", "Irrflüge\\npro Mittelwert:"},
    {"LabelMaxSteps", "Max. Anzahl\\nSchritte / Irrflug:"},
    {"Button_Go[0]", "Start"},
    {"Button_Go[1]", "Stop"},
    {"Btn_Copy[0]", "Copy to Clipboard"},
    {"Msg01", "Keine Daten vorhanden. Erzeugen Sie zuerst\\n\\rmit \"Start\" neue Daten."},
    {"Msg02", "Das File enthält keine Daten."},
    {"Msg03", "Das Datenfile ist beschädigt."},
    {"Msg04", "Daten löschen?"},
    {"Msg05",
     "Es sind nicht gespeicherte Daten vorhanden?\\n\\rSollen sie angezeigt werden ([Nein] löscht die "
     "Daten)?"},
    {"Msg06", "Letzte Daten sind noch nicht gespeichert.\\n\\rSollen sie jetzt gespeichert werden?"},
    {"Msg07", "Max. Schrittweite "},
    {"CopyTxt[0]", "lamda(Fit)", "lamda"},
    {"CopyTxt[1]", "nü(Fit)", "nü"},
    {"OutfileTxt[0]", "Dimension:"},
    {"OutfileTxt[1]", "Schritte"},
    {"OutfileTxt[2]", "rms-Verschiebung"},
    {"MTitle", "Einstein-Smoluchowski-Fit"},
    {"XLabel", "log(N)"},
    {"YLabel", "log(R_rms)"},
    {"DataSet1Label", "Daten"},
    {"DataSet2Label", "Fit"},
};

// The texts of features added after the windows above, in a section of their own so that a
// user's own translation without it falls back to these German texts. Symbols that Windows-1252
// lacks (the German file's encoding) are written as a backslash, "u" and four hex digits.
constexpr LangText kExtras[] = {
    // Charts: menus, dialogs, titles, axes, legends and captions.
    {"ChartCopyData", "Daten kopieren"},
    {"ChartCustomize", "Anpassen…"},
    {"ChartExport", "Exportieren…"},
    {"ChartCopyImage", "Bild kopieren"},
    {"ChartPrint", "Drucken…"},
    {"ChartMaximize", "Maximieren"},
    {"ChartResetZoom", "Zoom zurücksetzen"},
    {"ChartPrintFailed", "Das Diagramm konnte nicht gedruckt werden."},
    {"ChartExportTitle", "Exportieren"},
    {"ChartPngImage", "PNG-Bild"},
    {"ChartSvgImage", "SVG-Grafik"},
    {"ChartPdfDocument", "PDF-Dokument"},
    {"ChartFormat", "Format:"},
    {"ChartWidth", "Breite:"},
    {"ChartHeight", "Höhe:"},
    {"ChartResolution", "Auflösung:"},
    {"ChartButton", "Diagramm"},
    {"ChartHistogram", "Histogramm"},
    {"ChartCount", "Anzahl"},
    {"ChartBinFrom", "von"},
    {"ChartBinTo", "bis"},
    {"ChartExpected", "erwartet"},
    {"ChartLawBinomial", "Exakte Verteilung (binomial)"},
    {"ChartLawExact", "Exakte Verteilung (Faltung)"},
    {"ChartLawNormal", "Normalverteilung (Näherung)"},
    {"ChartTitleEndPoints", "Verteilung der Endpunkte R"},
    {"ChartEndPoint", "Endpunkt R"},
    {"ChartTitleMeans", "Verteilung der Mittelwerte \\u27E8R\\u27E9"},
    {"ChartMean", "Mittelwert \\u27E8R\\u27E9"},
    {"ChartCaptionWalks",
     "Irrflüge: %1   \\u27E8R\\u27E9 = %2   \\u27E8R²\\u27E9 = %3 (erwartet: %4)   \\u03C7²-Test: p = %5"},
    {"ChartCaptionMeans", "Mittelwerte: %1   Streuung: %2   \\u221A(N/M) = %3   \\u03C7²-Test: p = %4"},
    {"ChartTitlePath", "Position nach n Schritten"},
    {"ChartStep", "Schritt n"},
    {"ChartPosition", "Position"},
    {"ChartPath", "Irrflug"},
    {"ChartBand", "±\\u221An"},
    {"ChartCaptionPath", "Schritte: %1   \\u221AN = %2"},
    {"ChartCustomizeTitle", "Diagramm anpassen"},
    {"ChartTabTexts", "Texte"},
    {"ChartTabAxes", "Achsen"},
    {"ChartTabSeries", "Datenreihen"},
    {"ChartTabFonts", "Schriften"},
    {"ChartTabInteraction", "Bedienung"},
    {"ChartMainTitle", "Haupttitel:"},
    {"ChartSubTitle", "Untertitel:"},
    {"ChartXAxisLabel", "Beschriftung der x-Achse:"},
    {"ChartYAxisLabel", "Beschriftung der y-Achse:"},
    {"ChartDataSeriesLabel", "Name der Datenreihe:"},
    {"ChartFitSeriesLabel", "Name der Ausgleichsgeraden:"},
    {"ChartLinear", "Linear"},
    {"ChartLogarithmic", "Logarithmisch"},
    {"ChartMinimum", "Minimum:"},
    {"ChartMaximum", "Maximum:"},
    {"ChartTickSpacing", "Teilstrichabstand:"},
    {"ChartScale", "Skala:"},
    {"ChartXAxis", "x-Achse"},
    {"ChartYAxis", "y-Achse"},
    {"ChartNone", "Keine"},
    {"ChartGridVertical", "Senkrecht (x-Achse)"},
    {"ChartGridHorizontal", "Waagerecht (y-Achse)"},
    {"ChartGridBoth", "Beide"},
    {"ChartGridLines", "Gitterlinien:"},
    {"ChartDataHeading", "<b>Daten</b>"},
    {"ChartFitHeading", "<b>Fit</b>"},
    {"ChartColour", "Farbe:"},
    {"ChartDrawnAs", "Darstellung:"},
    {"ChartMarker", "Symbol:"},
    {"ChartMarkerSize", "Symbolgröße:"},
    {"ChartLineStyle", "Linienart:"},
    {"ChartPoints", "Punkte"},
    {"ChartLine", "Linie"},
    {"ChartPointsAndLine", "Punkte und Linie"},
    {"ChartTiny", "Winzig"},
    {"ChartSmall", "Klein"},
    {"ChartMedium", "Mittel"},
    {"ChartLarge", "Groß"},
    {"ChartBoldMainTitle", "Haupttitel fett"},
    {"ChartTextSize", "Textgröße:"},
    {"ChartMainTitleFont", "Schrift des Haupttitels:"},
    {"ChartSubTitleFont", "Schrift des Untertitels:"},
    {"ChartHorizontal", "Waagerecht"},
    {"ChartVertical", "Senkrecht"},
    {"ChartHorizontalAndVertical", "Waagerecht und senkrecht"},
    {"ChartAxisDoubleClick", "Doppelklick auf eine Achse öffnet diesen Dialog"},
    {"ChartZoomAndDrag", "Zoomen und Verschieben:"},
    {"ChartXRangeInvalid", "Das Minimum der x-Achse muss kleiner als ihr Maximum sein."},
    {"ChartYRangeInvalid", "Das Minimum der y-Achse muss kleiner als ihr Maximum sein."},
    {"ChartMarkerPlus", "Plus"},
    {"ChartMarkerCross", "Kreuz"},
    {"ChartMarkerCircle", "Kreis"},
    {"ChartMarkerFilledCircle", "Gefüllter Kreis"},
    {"ChartMarkerSquare", "Quadrat"},
    {"ChartMarkerFilledSquare", "Gefülltes Quadrat"},
    {"ChartMarkerDiamond", "Raute"},
    {"ChartMarkerFilledDiamond", "Gefüllte Raute"},
    {"ChartMarkerTriangle", "Dreieck"},
    {"ChartMarkerFilledTriangle", "Gefülltes Dreieck"},
    {"ChartLineThin", "Dünn"},
    {"ChartLineThick", "Dick"},
    {"ChartLineSolid", "durchgezogen"},
    {"ChartLineDashed", "gestrichelt"},
    {"ChartLineDotted", "gepunktet"},
    {"ChartLineDashDot", "Strich-Punkt"},
    {"ChartLineDashDotDot", "Strich-Punkt-Punkt"},

    // Charts of windows 1.0 to 1.3: the table of the walk's path, and why 1.3 gives no p.
    {"ChartPathFromStep", "von Schritt"},
    {"ChartPathToStep", "bis Schritt"},
    {"ChartPathLowest", "tiefste"},
    {"ChartPathHighest", "höchste"},
    {"ChartPathLast", "letzte"},
    {"ChartNoTestAgainstApproximation", "(kein Test gegen eine Näherung)"},

    // Window 2.2: the fit's uncertainty and the theory line.
    {"TheoryLegendWidth", "Theorie: R = s·\\u221AN, s = %1"},
    {"FitExponent", "\\u03BD = %1 ± %2"},
    {"FitFromHalf", "(%1 \\u03C3 von ½)"},
    {"FitPrefactor", "\\u03BB = %1 ± %2"},
    {"FitNoUncertainty", "Unsicherheit: zu wenige Punkte"},
    {"FitTheoryLine", "Theorielinie"},

    // Window 2.2: the walk models and their laws.
    {"LabelModel", "Modell"},
    {"ModelRandom", "Irrflug"},
    {"ModelNonReversing", "ohne Umkehr"},
    {"ModelSelfAvoiding", "selbstmeidend"},
    {"FitFromExponent", "(%1 \\u03C3 von %2)"},
    {"TheoryLegendNonReversing", "Theorie: ohne Umkehr, exakt, s = %1"},
    {"TheoryLegendExponent", "Theorie: R = \\u03BB·N^%1, \\u03BB = %2"},

    // Window 2.2: the fit from a least N, its statistical error, and its left-out points.
    {"LabelFitFrom", "Fit ab N"},
    {"FitExponentStatistical", "\\u03BD = %1 ± %2 statistisch"},
    {"FitLogCorrection", "(log. Korrektur erwartet)"},
    {"FitLeftOutLegend", "nicht im Fit (N < %1)"},

    // Window 2.2: its data files.
    {"F22LoadLimit", "Nur die ersten 49 999 Datenpunkte wurden geladen."},
    {"DataTempInUse",
     "Ein anderes VYK in diesem Ordner verwendet die Datei der Datenpunkte (~VYKtmp.dat).\\n"
     "Dieses Fenster lässt sie unberührt: Start und Reset sind gesperrt; Laden und Speichern anderer "
     "Dateien gehen."},
    {"SaveOntoTempFile",
     "In dieser Datei hält VYK die noch nicht gespeicherten Datenpunkte (~VYKtmp.dat). Sie kann nicht "
     "überschrieben werden: Bitte einen anderen Namen wählen."},
    {"F22ClearUnsaved", "Die %1 Datenpunkte sind noch nicht gespeichert.\\nSollen sie gelöscht werden?"},
    {"F22DataSetFull",
     "Der Datensatz ist voll (49 999 Punkte). Speichern Sie ihn und beginnen Sie mit Reset einen neuen."},

    // Window 2.2: files read as they are, the width of a loaded set, the generator's exact range.
    {"ErrorDimensionOutOfRange", "die Dimension ist nicht 1 bis 4"},
    {"ErrorUnknownModel", "unbekanntes Irrflugmodell"},
    {"ErrorRmsNegative", "R_rms ist negativ"},
    {"DataFileName", "Datei \"%1\""},
    {"F22StepWidthZero", "Eine Schrittweite von 0 macht keinen Schritt; die Schrittweite ist 1."},
    {"GeneratorPeriodWarning",
     "Schritte × Irrflüge über der Periode des Zufallsgenerators: Werte unzuverlässig"},
    {"GeneratorFarWalksWarning",
     "Weite Irrflüge werden verworfen (Koordinate ab 65536): Werte unzuverlässig"},

    // Window 2.1: the walker that avoids its trail.
    {"F21AvoidTrail", "meidet seine Spur"},
    {"F21Trapped", "gefangen nach %1 Schritten"},

    // Names and descriptions of the charts and of 2.1's picture for assistive technology.
    {"ChartAccessibleDescription",
     "Diagramm der Ergebnisse des Fensters; sein Kontextmenü kopiert die Werte als Text"},
    {"F22ChartAccessibleDescription",
     "log(R_rms) über log(N) mit der Fitgeraden und der Theorielinie; das Kontextmenü kopiert die Werte als "
     "Text"},
    {"F21PictureName", "Bild des Irrflugs"},
    {"F21PictureDescription",
     "Der Irrflug in der Ebene der Achsen 1 und 2: ein blauer Ring am Start, die rote Spur, eine blaue "
     "Scheibe am Ort des Läufers"},

    // The walk windows: bounds of their lists, memory run out.
    {"ListMemoryFull",
     "Die Listen der Fenster 1.1 bis 1.3 haben zusammen den Speicher erreicht, den sie belegen dürfen. "
     "Der Lauf wurde angehalten; die Liste bis hierher bleibt erhalten."},
    {"RunOutOfMemory",
     "Der Speicher ist erschöpft. Der Lauf wurde angehalten; was er bis hierher ergeben hat, bleibt "
     "erhalten."},
    {"ListCopyTooLarge",
     "Für den Text der Liste ist nicht genug Speicher frei (höchstens 1 GB); sie wird nicht kopiert."},

    // Help, file dialogs and the program's own messages.
    {"HelpTitle", "Hilfe"},
    {"HelpNotFound", "Die Hilfeseite \"%1\" wurde nicht gefunden."},
    {"DialogFirstStart",
     "VYK startet zum ersten Mal in diesem Ordner und verwendet die Sprache des Desktops. Hier legt es "
     "seine Einstellungen und Sprachdateien ab; eine andere Sprache wählen Sie im Menü DE/en."},
    {"DialogSaveDataTitle", "Daten speichern"},
    {"DialogLoadDataTitle", "Daten laden"},
    {"DialogDataFilter", "Daten (*.dat)"},
    {"DialogPngFilter", "PNG-Bild (*.png)"},
    {"DialogSvgFilter", "SVG-Grafik (*.svg)"},
    {"DialogPdfFilter", "PDF-Dokument (*.pdf)"},
    {"ErrorCannotRead", "Die Datei \"%1\" kann nicht gelesen werden: %2"},
    {"ErrorCannotWrite", "Die Datei \"%1\" kann nicht geschrieben werden: %2"},
    {"ErrorAtLine", "Datei \"%1\", Zeile %2: %3"},
    {"ErrorNoDataLine", "die Zeile beginnt nicht mit zwei Zahlen"},
    {"ErrorTooMuchBeforeLastPoint", "mehr als 32 MB vor dem letzten gelesenen Punkt"},
    {"ErrorLineTooLong", "die Zeile ist länger als 1 MB"},
    {"ErrorFewerThanTwoFields", "die Zeile hat weniger als zwei Felder"},
    {"ErrorFirstHeadingUnknown", "die erste Kopfzeile ist die keiner bekannten Sprache"},
    {"ErrorDimensionNotWhole", "die Dimension ist keine ganze Zahl"},
    {"ErrorSecondHeadingUnknown", "die zweite Kopfzeile gehört nicht zur Sprache der ersten"},
    {"ErrorStepsNotWhole", "die Schrittzahl ist keine ganze Zahl"},
    {"ErrorRmsNotNumber", "R_rms ist keine Zahl"},
    {"ErrorEmptyLine", "eine leere Zeile zwischen den Datenpunkten"},
    {"ErrorUnendedLine",
     "An die Datei \"%1\" kann nicht angefügt werden: ihre Zeile %2 ist nicht abgeschlossen."},
    {"ErrorFileNotFound", "Die Datei wurde nicht gefunden: %1"},
    {"ErrorCannotCopyLanguageFile", "Die Sprachdatei \"%1\" kann nicht nach \"%2\" kopiert werden."},
    {"ErrorNoSuchFile", "Datei oder Ordner nicht vorhanden"},
    {"ErrorNoPermission", "Keine Berechtigung"},
    {"ErrorDiskFull", "Kein Platz mehr auf dem Datenträger"},
    {"ErrorReadOnly", "Der Datenträger ist schreibgeschützt"},
    {"ErrorIsFolder", "Das ist ein Ordner"},
    {"ErrorNotFolder", "Ein Teil des Pfades ist kein Ordner"},
    {"ErrorNameTooLong", "Der Dateiname ist zu lang"},
    {"ErrorTooManyLinks", "Zu viele Ebenen symbolischer Verknüpfungen"},
    {"ErrorInputOutput", "Ein-/Ausgabefehler"},
    {"ErrorUnknown", "Unbekannter Fehler"},
    {"ErrorOutOfMemory", "Der Speicher reicht nicht aus."},
    {"ErrorProgramFault", "Programmfehler: ein Fehler wurde nicht dort behandelt, wo er entstand."},
    {"ErrorChartNotDrawn", "Das Diagramm kann nicht als %1 gezeichnet werden."},

    // The batch mode's messages on standard error (its usage text, --help, stays English).
    {"BatchNumber", "--%1 verlangt eine ganze Zahl von %2 bis %3, nicht \"%4\""},
    {"BatchRepeated", "--%1 ist mehr als einmal angegeben"},
    {"BatchNotAnOption", "--%1 ist keine Option von --batch %2"},
    {"BatchScaleOption", "--scale vergrößert die Fenster und ist keine Option von --batch"},
    {"BatchNoMode", "diese Optionen brauchen --batch scaling oder --batch endpoints"},
    {"BatchMode", "--batch verlangt scaling oder endpoints, nicht \"%1\""},
    {"BatchModel", "--model verlangt random, non-reversing oder self-avoiding, nicht \"%1\""},
    {"BatchUnexpectedArgument", "unerwartetes Argument \"%1\""},
    {"BatchUnknownOption", "unbekannte Option %1"},
    {"BatchMissingValue", "%1 braucht einen Wert"},
    {"BatchNoValue", "%1 nimmt keinen Wert an"},
    {"BatchMemory",
     "die Endpunkte von %1 Irrflügen mit %2 Schritten brauchen %3 MiB Speicher; dieser Prozess darf %4 MiB "
     "belegen"},
    {"BatchChartFormat",
     "--chart schreibt PNG, SVG oder PDF nach der Endung (.png, .svg, .pdf), nicht \"%1\""},
    {"BatchOutputExists", "%1 gibt es schon; --force ersetzt die Datei"},
    {"BatchSeed", "Startwert (--seed) %1"},
    // The batch's progress line, the files it never writes, and the bound of self-avoiding walks;
    // window 2.2's progress of a long self-avoiding point.
    {"BatchProgressPoints", "%1 von %2 Punkten, %3 vergangen, noch etwa %4"},
    {"BatchProgressWalks", "%1 von %2 Irrflügen, %3 vergangen, noch etwa %4"},
    {"BatchTargetIsTempFile",
     "%1 ist die Datei der noch nicht gespeicherten Datenpunkte von Fenster 2.2 (~VYKtmp.dat) oder ihre "
     "Sperre und wird nie überschrieben, auch nicht mit --force"},
    {"BatchOneFileForTwo", "--output %1 und --chart %2 nennen dieselbe Datei"},
    {"BatchSelfAvoidingMax",
     "--max %1 ist für selbstmeidende Irrflüge zu groß: ein Punkt von höchstens %2 Schritten passt in den "
     "Speicher"},
    {"F22SelfAvoidingMax",
     "Selbstmeidende Irrflüge von mehr als %1 Schritten passen nicht in den Speicher. Bitte eine kleinere "
     "max. Anzahl Schritte eingeben."},
    {"F22ChainWalks", "Irrflug %1 von %2"},
    {"F22ChainBurnIn", "Einlaufen der Kette …"},
    {"BatchStoppedPoints", "angehalten nach %1 Punkten; %2 enthält sie"},
    {"BatchStoppedWalks", "angehalten nach %1 Irrflügen; %2 enthält sie"},
    {"BatchStandardOutput", "die Standardausgabe"},
    {"BatchStandardOutputFailed", "Die Standardausgabe kann nicht geschrieben werden."},

    // The command line names every missing option at once ("--width, --walks").
    {"BatchNeedsOptions", "--batch %1 braucht %2"},
};

constexpr std::array<LangSection, 8> kSections = {{
    {"F_Main", kMain},
    {"F10", kF10},
    {"F11", kF11},
    {"F12", kF12},
    {"F13", kF13},
    {"F21", kF21},
    {"F22", kF22},
    {"Extras", kExtras},
}};

}  // namespace

std::span<const LangSection> GermanSections() {
    return kSections;
}

std::string_view GermanDefault(std::string_view section, std::string_view key) {
    for (const LangSection& s : kSections) {
        if (s.name != section)
            continue;
        for (const LangText& t : s.texts)
            if (t.key == key)
                return t.windowDefault;
    }
    return {};
}

}  // namespace vyk::core
