#!/usr/bin/perl
# Loopback stand-in for a network label printer (raw socket, as on port
# 9100): listens on 127.0.0.1:PORT and appends whatever each connection
# sends to a file of its own in DIR, named conexao-<seconds>-<pid>-<n>.bin.
# The file is written as "<name>.parcial" and renamed when the sender closes,
# so a reader never sees half a job; a connection that sent nothing leaves no
# file.
#   perl ouvinte_impressora.pl PORT DIR PIDFILE [PORTFILE]
# PORT 0: the system picks a free port, written to PORTFILE. PIDFILE is
# written last, once the listener accepts connections. Prints nothing; exits
# on SIGTERM.
use strict;
use warnings;
use IO::Socket::INET;
use POSIX ();

my ($porta, $pasta, $arquivo_pid, $arquivo_porta) = @ARGV;
die "uso: $0 PORTA PASTA ARQUIVO_PID [ARQUIVO_PORTA]\n" unless defined $arquivo_pid;

my $servidor = IO::Socket::INET->new(
    LocalAddr => '127.0.0.1', LocalPort => $porta, Proto => 'tcp',
    Listen => 16, ReuseAddr => 1) or die "listen 127.0.0.1:$porta: $!\n";

sub gravar {
    my ($arquivo, $valor) = @_;
    open(my $f, '>', "$arquivo.novo") or die "$arquivo: $!\n";
    print $f "$valor\n";
    close $f or die "$arquivo: $!\n";
    rename("$arquivo.novo", $arquivo) or die "$arquivo: $!\n";
}
gravar($arquivo_porta, $servidor->sockport) if defined $arquivo_porta;
gravar($arquivo_pid, $$);

$SIG{CHLD} = 'IGNORE';
$SIG{TERM} = sub { exit 0 };
my $n = 0;
while (1) {
    my $cliente = $servidor->accept() or next;
    $n++;
    my $pid = fork();
    if (!defined $pid) { close $cliente; next; }
    if ($pid == 0) {
        close $servidor;
        my $nome = sprintf('%s/conexao-%d-%d-%d.bin', $pasta, time, $$, $n);
        open(my $saida, '>>', "$nome.parcial") or POSIX::_exit(1);
        binmode $saida;
        binmode $cliente;
        my $bloco;
        while (1) {
            my $lidos = sysread($cliente, $bloco, 65536);
            last if !defined $lidos || $lidos == 0;
            print $saida $bloco;
        }
        close $saida;
        # Connections that sent nothing (probes) leave no file.
        if (-s "$nome.parcial") { rename("$nome.parcial", $nome); } else { unlink("$nome.parcial"); }
        POSIX::_exit(0);
    }
    close $cliente;
}
