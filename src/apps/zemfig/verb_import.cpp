#include "verbs.h"

#include "cli.h"
#include "csv_options.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <memory>

namespace Zem::Zemfig {

using namespace Measurement;

namespace {

struct Arguments
{
    std::vector<std::string> files;
    std::string project;
    bool json = false;
    CsvArguments csv;
};

QJsonObject toJson(CsvTable const &table, ImportResult const &result)
{
    return {{"file", table.fileName},
            {"stages", static_cast<qint64>(result.stages)},
            {"values", static_cast<qint64>(result.values)},
            {"tokens", QJsonArray::fromStringList(result.tokens)},
            {"changed", QJsonArray::fromStringList(result.changed)},
            {"notes", QJsonArray::fromStringList(table.notes)}};
}

void tell(CsvTable const &table, ImportResult const &result)
{
    for (QString const &note : table.notes)
        message(QStringLiteral("%1: %2").arg(table.fileName, note));
    print(QStringLiteral("%1: %2 stages, %3 values of %4 tokens, %5 tokens changed\n")
              .arg(table.fileName)
              .arg(result.stages)
              .arg(result.values)
              .arg(result.tokens.size())
              .arg(result.changed.size()));
}

void importFiles(Arguments const &arguments)
{
    DataChoice choice;
    arguments.csv.apply(&choice);
    // All files are read before the project is touched: a bad one leaves it as it was.
    std::vector<CsvTable> tables;
    Progress progress(2 * static_cast<int>(arguments.files.size()));
    for (std::string const &file : arguments.files) {
        tables.push_back(readCsv(QString::fromStdString(file), choice.csvOptions));
        progress.advance();
    }
    Project project(QString::fromStdString(arguments.project), OpenMode_t::CREATE);
    std::vector<ImportResult> results;
    for (CsvTable const &table : tables) {
        results.push_back(project.importTable(table, choice.importOptions));
        progress.advance();
    }
    QJsonArray array;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (arguments.json)
            array.append(toJson(tables[i], results[i]));
        else
            tell(tables[i], results[i]);
    }
    if (arguments.json)
        print(QString::fromUtf8(QJsonDocument(array).toJson()));
}

} // namespace

void addImportVerb(CLI::App *app, Run *run)
{
    auto arguments = std::make_shared<Arguments>();
    CLI::App *verb = app->add_subcommand("import", "Take measured values from CSV files into a project");
    verb->add_option("files", arguments->files, "CSV files")->required();
    verb->add_option("--project", arguments->project, "project file, or postgresql://user:password@host:port/name")
        ->required();
    verb->add_flag("--json", arguments->json, "tell what was imported as JSON");
    arguments->csv.addTo(verb);
    verb->callback([arguments, run] { *run = [arguments] { importFiles(*arguments); }; });
}

} // namespace Zem::Zemfig
