#include "verbs.h"

#include "cli.h"
#include "csv_options.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <map>
#include <memory>

namespace Zem::Zemfig {

using namespace Measurement;

namespace {

struct ImportArguments
{
    std::vector<std::string> files;
    std::string project;
    bool series = false;
    std::string group;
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

QJsonObject toJson(CsvTable const &table, SeriesResult const &result)
{
    return {{"file", table.fileName},
            {"group", result.group},
            {"rows", static_cast<qint64>(result.rows)},
            {"series", QJsonArray::fromStringList(result.series)},
            {"changed", QJsonArray::fromStringList(result.changed)},
            {"skipped", QJsonArray::fromStringList(result.skipped)},
            {"notes", QJsonArray::fromStringList(table.notes)}};
}

void tell(CsvTable const &table, SeriesResult const &result)
{
    for (QString const &note : table.notes)
        message(QStringLiteral("%1: %2").arg(table.fileName, note));
    for (QString const &name : result.skipped)
        message(QStringLiteral("%1: column \"%2\" holds no numbers: left out").arg(table.fileName, name));
    print(QStringLiteral("%1: %2 rows of %3 series in '%4', %5 series changed\n")
              .arg(table.fileName)
              .arg(result.rows)
              .arg(result.series.size())
              .arg(result.group)
              .arg(result.changed.size()));
}

/// All files are read before the project is touched: a bad one leaves it as it was.
std::vector<CsvTable> readFiles(ImportArguments const &arguments, CsvOptions const &options, Progress *progress)
{
    std::vector<CsvTable> tables;
    for (std::string const &file : arguments.files) {
        tables.push_back(readCsv(QString::fromStdString(file), options));
        progress->advance();
    }
    return tables;
}

/// Takes each table in by `import`, and tells of all of them.
template <class Import>
void importTables(ImportArguments const &arguments, std::vector<CsvTable> const &tables, Progress *progress,
                  Import const &import)
{
    Project project(QString::fromStdString(arguments.project), OpenMode_t::CREATE);
    std::vector<decltype(import(&project, tables.front()))> results;
    for (CsvTable const &table : tables) {
        results.push_back(import(&project, table));
        progress->advance();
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

/// A group is replaced as a whole: the second file would take the place of the first.
void requireOwnGroups(std::vector<CsvTable> const &tables, SeriesOptions const &options)
{
    std::map<QString, QString> fileOfGroup;
    for (CsvTable const &table : tables) {
        QString const group = seriesGroup(table, options);
        auto const [first, isNew] = fileOfGroup.emplace(group, table.fileName);
        if (!isNew)
            throw UsageError(
                QStringLiteral("'%1' and '%2' are both of the group '%3': import one at a time, with --group")
                    .arg(first->second, table.fileName, group));
    }
}

void importFiles(ImportArguments const &arguments)
{
    DataChoice choice;
    arguments.csv.apply(&choice);
    if (arguments.series && !(choice.importOptions == ImportOptions()))
        throw UsageError(QStringLiteral("--series goes without --prefix, --stage-column and --first-stage"));
    Progress progress(2 * static_cast<int>(arguments.files.size()));
    std::vector<CsvTable> const tables = readFiles(arguments, choice.csvOptions, &progress);
    if (!arguments.series) {
        importTables(arguments, tables, &progress, [&choice](Project *project, CsvTable const &table) {
            return project->importTable(table, choice.importOptions);
        });
        return;
    }
    SeriesOptions const options{QString::fromStdString(arguments.group), {}};
    requireOwnGroups(tables, options);
    importTables(arguments, tables, &progress,
                 [&options](Project *project, CsvTable const &table) { return project->importSeries(table, options); });
}

} // namespace

void addImportVerb(CLI::App *app, Run *run)
{
    auto arguments = std::make_shared<ImportArguments>();
    CLI::App *verb = app->add_subcommand("import", "Take measured values from CSV files into a project");
    verb->add_option("files", arguments->files, "CSV files")->required();
    verb->add_option("--project", arguments->project, "project file, or postgresql://user:password@host:port/name")
        ->required();
    auto *series = verb->add_flag("--series", arguments->series,
                                  "take the columns of each file as series of rows for charts, not as stages");
    verb->add_option("--group", arguments->group, "what the names of the series begin with; the file's name else")
        ->needs(series);
    verb->add_flag("--json", arguments->json, "tell what was imported as JSON");
    arguments->csv.addTo(verb);
    verb->callback([arguments, run] { *run = [arguments] { importFiles(*arguments); }; });
}

} // namespace Zem::Zemfig
