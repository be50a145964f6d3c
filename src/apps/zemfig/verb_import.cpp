#include "verbs.h"

#include "cli.h"
#include "csv_options.h"
#include "page_schema.h"
#include "point_options.h"

#include <ZemParse.h>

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
    bool pictures = false;
    bool overlays = false;
    bool link = false;
    bool points = false;
    std::string view;
    std::string set;
    bool json = false;
    PointArguments columns;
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

QJsonObject toJson(CsvTable const &table, PointResult const &result)
{
    QJsonObject columns;
    QString parameters = result.columns.getParameterString();
    for (Parameter const &role : entriesOf(parameters))
        columns[role.key] = Parse::getString(parameters, role.key);
    return {{"file", table.fileName},
            {"set", result.set},
            {"group", result.group},
            {"points", static_cast<qint64>(result.points)},
            {"columns", columns},
            {"notes", QJsonArray::fromStringList(table.notes)}};
}

void tell(CsvTable const &table, PointResult const &result)
{
    for (QString const &note : table.notes)
        message(QStringLiteral("%1: %2").arg(table.fileName, note));
    print(QStringLiteral("%1: %2 points in '%3'\n").arg(table.fileName).arg(result.points).arg(result.group));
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

QString textOr(std::string const &text, QString const &standard)
{
    return text.empty() ? standard : QString::fromStdString(text);
}

/// Each file is a stage, one after the other.
void importPictures(ImportArguments const &arguments, unsigned int firstStage)
{
    Project project(QString::fromStdString(arguments.project), OpenMode_t::CREATE);
    Progress progress(static_cast<int>(arguments.files.size()));
    PictureOptions options;
    options.view = textOr(arguments.view, options.view);
    options.kind = arguments.overlays ? PictureKind_t::OVERLAY : PictureKind_t::PICTURE;
    options.link = arguments.link;
    options.stage = firstStage;
    QJsonArray array;
    for (std::string const &name : arguments.files) {
        QString const file = QString::fromStdString(name);
        project.importPicture(file, options);
        array.append(QJsonObject{{"file", file}, {"view", options.view}, {"stage", qint64(options.stage)}});
        if (!arguments.json)
            print(QStringLiteral("%1: stage %2 of '%3'\n").arg(file).arg(options.stage).arg(options.view));
        ++options.stage;
        progress.advance();
    }
    if (arguments.json)
        print(QString::fromUtf8(QJsonDocument(array).toJson()));
}

PointOptions pointOptionsOf(ImportArguments const &arguments, unsigned int firstStage)
{
    PointOptions options;
    options.set = textOr(arguments.set, options.set);
    options.view = textOr(arguments.view, options.view);
    options.stage = firstStage;
    arguments.columns.apply(&options);
    return options;
}

void importFiles(ImportArguments const &arguments)
{
    DataChoice choice;
    arguments.csv.apply(&choice);
    if (arguments.pictures || arguments.overlays)
        return importPictures(arguments, choice.importOptions.firstStage);
    if (arguments.series && !(choice.importOptions == ImportOptions()))
        throw UsageError(QStringLiteral("--series goes without --prefix, --stage-column and --first-stage"));
    Progress progress(2 * static_cast<int>(arguments.files.size()));
    std::vector<CsvTable> const tables = readFiles(arguments, choice.csvOptions, &progress);
    if (arguments.points) {
        PointOptions options = pointOptionsOf(arguments, choice.importOptions.firstStage);
        importTables(arguments, tables, &progress, [&options](Project *project, CsvTable const &table) {
            PointResult const result = project->importPoints(table, options);
            ++options.stage;
            return result;
        });
    } else if (arguments.series) {
        SeriesOptions const options{QString::fromStdString(arguments.group), {}};
        requireOwnGroups(tables, options);
        importTables(arguments, tables, &progress, [&options](Project *project, CsvTable const &table) {
            return project->importSeries(table, options);
        });
    } else {
        importTables(arguments, tables, &progress, [&choice](Project *project, CsvTable const &table) {
            return project->importTable(table, choice.importOptions);
        });
    }
}

} // namespace

void addImportVerb(CLI::App *app, Run *run)
{
    auto arguments = std::make_shared<ImportArguments>();
    CLI::App *verb = app->add_subcommand("import", "Take measured values, pictures and points into a project");
    verb->add_option("files", arguments->files, "CSV files or pictures")->required();
    verb->add_option("--project", arguments->project, "project file, or postgresql://user:password@host:port/name")
        ->required();
    auto *series = verb->add_flag("--series", arguments->series,
                                  "take the columns of each file as series of rows for charts, not as stages");
    verb->add_option("--group", arguments->group, "what the names of the series begin with; the file's name else")
        ->needs(series);
    auto *pictures =
        verb->add_flag("--pictures", arguments->pictures, "the files are pictures of a view, a stage each");
    auto *overlays = verb->add_flag("--overlays", arguments->overlays, "the same, to lie over its pictures");
    auto *points = verb->add_flag("--points", arguments->points,
                                  "the files are points that are shown on a view, a stage each");
    for (auto *kind : {pictures, overlays, points})
        kind->excludes(series);
    points->excludes(pictures)->excludes(overlays);
    overlays->excludes(pictures);
    verb->add_option("--view", arguments->view, "the view of pictures and points; camera when not given");
    verb->add_option("--set", arguments->set, "the set of the points; field when not given")->needs(points);
    verb->add_flag("--link", arguments->link, "keep the place of pictures, not their pixels");
    arguments->columns.addTo(verb);
    verb->add_flag("--json", arguments->json, "tell what was imported as JSON");
    arguments->csv.addTo(verb);
    verb->callback([arguments, run] { *run = [arguments] { importFiles(*arguments); }; });
}

} // namespace Zem::Zemfig
