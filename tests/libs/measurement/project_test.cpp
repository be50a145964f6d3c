#include "project_support.h"

#include <FullDisk.h>

#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>

using namespace Zem::Measurement;

namespace {

class ProjectOpen : public ProjectTest
{
protected:
    void makeProject() const
    {
        Project project(path(), OpenMode_t::CREATE);
        project.importTable(parse("a,b\n1,x\n2,y\n"));
    }

    std::string openError(OpenMode_t mode) const
    {
        return errorOf([this, mode] { Project project(path(), mode); });
    }

    std::string expected(char const *reason) const { return path().toStdString() + ": " + reason; }
};

} // namespace

TEST_F(ProjectOpen, makesANewProjectWithoutStagesAndTokens)
{
    Project const project(path(), OpenMode_t::CREATE);

    EXPECT_TRUE(project.stages().empty());
    EXPECT_TRUE(project.tokens().empty());
    EXPECT_EQ(project.name(), path());
}

TEST_F(ProjectOpen, findsWhatWasStoredBefore)
{
    makeProject();

    Project const project(path(), OpenMode_t::CREATE);

    EXPECT_EQ(project.stages(), (Stages{1, 2}));
    EXPECT_EQ(valueOf(project, "b", 2), "y");
}

TEST_F(ProjectOpen, canLiveInMemoryAlone)
{
    Project project(QStringLiteral(":memory:"), OpenMode_t::CREATE);
    project.importTable(parse("a,b\n1,x\n"));

    EXPECT_EQ(valueOf(project, "b", 1), "x");
    EXPECT_TRUE(Project(QStringLiteral(":memory:"), OpenMode_t::CREATE).tokens().empty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":memory:")));
}

TEST_F(ProjectOpen, refusesAFileThatIsNotThere)
{
    EXPECT_EQ(openError(OpenMode_t::READ), expected("there is no such file"));
    EXPECT_EQ(openError(OpenMode_t::WRITE), expected("there is no such file"));
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(ProjectOpen, refusesAFolder)
{
    EXPECT_NE(errorOf([this] { Project project(path(""), OpenMode_t::CREATE); }).find(": this is a folder"),
              std::string::npos);
}

TEST_F(ProjectOpen, refusesAPlaceThatIsNotThere)
{
    EXPECT_NE(errorOf([this] { Project project(path("no/such/a.zem"), OpenMode_t::CREATE); }).find("unable to open"),
              std::string::npos);
}

TEST_F(ProjectOpen, leavesNothingHalfMadeOnAFullDisk)
{
    std::string const error = [this] {
        Zem::Support::FullDisk const full(100);
        return openError(OpenMode_t::CREATE);
    }();

    EXPECT_TRUE(error.starts_with(expected(""))) << error;
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(ProjectOpen, refusesAForeignFileAndLeavesItAlone)
{
    QByteArray const text = QByteArray("a,b\n1,2\n").repeated(100);
    write(path(), text);

    for (OpenMode_t const mode : {OpenMode_t::READ, OpenMode_t::WRITE, OpenMode_t::CREATE}) {
        EXPECT_EQ(openError(mode), expected("file is not a database"));
    }
    EXPECT_EQ(content(path()), text);
}

TEST_F(ProjectOpen, refusesAForeignDatabaseAndAddsNothing)
{
    executeRaw(path(), "CREATE TABLE recipes (name TEXT)");

    EXPECT_EQ(openError(OpenMode_t::CREATE), expected("this is no measurement project"));
    EXPECT_EQ(openError(OpenMode_t::READ), expected("this is no measurement project"));
}

TEST_F(ProjectOpen, refusesAnEmptyFileWhenNotMaking)
{
    write(path(), QByteArray());

    EXPECT_EQ(openError(OpenMode_t::READ), expected("this is no measurement project"));
}

TEST_F(ProjectOpen, refusesANewerVersion)
{
    makeProject();
    executeRaw(path(), "UPDATE zem_project SET version = 4");

    EXPECT_EQ(openError(OpenMode_t::READ),
              expected("the project has version 4, newer than 3, the last one known here"));
}

TEST_F(ProjectOpen, refusesAProjectWithoutVersion)
{
    makeProject();
    executeRaw(path(), "DELETE FROM zem_project");

    EXPECT_EQ(openError(OpenMode_t::WRITE), expected("the project is damaged: it has no version"));
}

TEST_F(ProjectOpen, everyTruncationIsRefused)
{
    makeProject();
    QByteArray const whole = content(path());
    for (qsizetype size = 0; size < whole.size(); size += 509) {
        write(path(), whole.left(size));
        std::string const error = openError(OpenMode_t::READ);
        EXPECT_TRUE(error.starts_with(expected(""))) << size << ": " << error;
    }
}

TEST_F(ProjectOpen, flippedBytesGiveValuesOrAnError)
{
    makeProject();
    QByteArray const whole = content(path());
    for (qsizetype place = 0; place < whole.size(); place += 37) {
        QByteArray bytes = whole;
        bytes[place] = static_cast<char>(~bytes[place]);
        write(path(), bytes);
        std::string const error = errorOf([this] {
            Project const project(path(), OpenMode_t::READ);
            for (unsigned int const stage : project.stages()) {
                project.values(stage);
            }
        });
        EXPECT_TRUE(error == "no error" || error.starts_with(expected(""))) << place << ": " << error;
    }
}

TEST_F(ProjectOpen, aDamagedTypeIsNamed)
{
    makeProject();
    executeRaw(path(), "UPDATE token SET type = 77");

    EXPECT_EQ(errorOf([this] { Project(path(), OpenMode_t::READ).tokens(); }),
              expected("the project is damaged: there is no token type 77"));
}

TEST_F(ProjectOpen, aValueOfAnotherTypeThanItsTokenIsNamed)
{
    makeProject();
    executeRaw(path(), "UPDATE value SET text = NULL, integer = NULL, number = NULL");

    EXPECT_EQ(errorOf([this] { Project(path(), OpenMode_t::READ).values(1); }).substr(0, expected("").size() + 24),
              expected("the project is damaged: "));
}

TEST_F(ProjectOpen, forReadingNeedsNoRightToWrite)
{
    makeProject();
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));

    Project const project(path(), OpenMode_t::READ);

    EXPECT_EQ(valueOf(project, "a", 2), "2");
}

TEST_F(ProjectOpen, forReadingStoresNothing)
{
    makeProject();
    QByteArray const before = content(path());
    Project project(path(), OpenMode_t::READ);

    EXPECT_EQ(errorOf([&project] { project.importTable(parse("a\n5\n")); }),
              expected("attempt to write a readonly database"));
    EXPECT_EQ(content(path()), before);
}

TEST_F(ProjectOpen, leavesNoConnectionBehind)
{
    {
        Project const first(path(), OpenMode_t::CREATE);
        Project const second(path(), OpenMode_t::READ);
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), 2);
    }
    openError(OpenMode_t::WRITE);
    write(path(), QByteArray(1000, 'x'));
    openError(OpenMode_t::WRITE);

    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(ProjectOpen, aServerThatIsNotThereIsNamedWithoutThePassword)
{
    std::string const error = errorOf(
        [] { Project project(QStringLiteral("postgresql://user:secret@127.0.0.1:1/tests"), OpenMode_t::READ); });

    EXPECT_TRUE(error.starts_with("postgresql://user@127.0.0.1:1/tests: ")) << error;
    EXPECT_EQ(error.find("secret"), std::string::npos);
}

TEST_F(ProjectOpen, aUrlWithoutDatabaseIsRefused)
{
    EXPECT_EQ(errorOf([] { Project project(QStringLiteral("postgresql://host"), OpenMode_t::READ); }),
              "postgresql://host: not of the form postgresql://user:password@host:port/name");
}
